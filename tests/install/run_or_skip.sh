#!/bin/sh
# Runs a validator on a file; exit code 77 (skipped) when the validator is not installed.
tool=$1
shift
case "$tool" in
  ""|*-NOTFOUND) echo "validator not installed: skipped"; exit 77 ;;
esac
exec "$tool" "$@"
