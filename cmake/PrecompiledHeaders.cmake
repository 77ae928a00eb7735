# Precompiled headers: the Qt and standard headers that nearly every file of a
# kind includes are parsed once per build instead of once per file. Three
# kinds, each a small object library whose header the targets of that kind
# reuse: QtCore-only code, widgets code, and the tests. A header is only valid
# for a target whose Qt libraries (and so Qt's QT_*_LIB macros) are those it
# was made with, which is why each kind links exactly the Qt libraries of its
# users; -Winvalid-pch says so should that ever drift. GCC only: the fuzz
# build (clang) compiles every file on its own.
option(KESTRIX_PCH "Precompile the common Qt headers (GCC)" ON)
if(KESTRIX_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(KESTRIX_USE_PCH ON)
  target_compile_options(kx_build_options INTERFACE -Winvalid-pch)
else()
  set(KESTRIX_USE_PCH OFF)
endif()

set(KESTRIX_PCH_core
  <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QLocale>
  <QString> <QStringList> <QStringView> <QtGlobal>
  <algorithm> <array> <cmath> <functional> <limits> <memory> <optional> <utility> <vector>)
set(KESTRIX_PCH_widgets ${KESTRIX_PCH_core}
  <QApplication> <QComboBox> <QIcon> <QKeyEvent> <QLabel> <QLineEdit> <QMdiArea>
  <QMdiSubWindow> <QMessageBox> <QMouseEvent> <QPainter> <QPlainTextEdit> <QPointer>
  <QPushButton> <QTextCursor> <QTextDocument> <QTimer> <QToolButton> <QTreeWidget> <QWidget>)
set(KESTRIX_PCH_tests ${KESTRIX_PCH_widgets}
  <QClipboard> <QSignalSpy> <QTemporaryDir> <QTest>)

# Makes the object library kx_pch_<kind> that holds the header of that kind,
# built with these Qt libraries.
function(kx_pch_library kind)
  if(NOT KESTRIX_USE_PCH)
    return()
  endif()
  set(_source "${CMAKE_CURRENT_BINARY_DIR}/kx_pch_${kind}.cpp")
  file(WRITE "${_source}" "// The precompiled header of this kind is built with this file.\n")
  add_library(kx_pch_${kind} OBJECT "${_source}")
  set_target_properties(kx_pch_${kind} PROPERTIES AUTOMOC OFF)
  target_link_libraries(kx_pch_${kind} PRIVATE ${ARGN})
  target_precompile_headers(kx_pch_${kind} PRIVATE ${KESTRIX_PCH_${kind}})
endfunction()

# Makes `target` reuse the precompiled header of `kind` (core, widgets, tests).
function(kx_precompiled target kind)
  if(KESTRIX_USE_PCH)
    target_precompile_headers(${target} REUSE_FROM kx_pch_${kind})
  endif()
endfunction()
