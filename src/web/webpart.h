#pragma once
// What the program asks of its web module. The module holds the web engine,
// which is large, and is loaded only when a window first needs a web page, so
// a start without it costs nothing. Plain C++ without Qt meta-objects: the
// program and the module share it through this header alone.
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace WebPart {

// Raised whenever this interface changes; a module of another version is
// refused rather than called.
constexpr int InterfaceVersion = 1;

// The module's file in the program folder.
inline constexpr char ModuleFileName[] = "kestrix_web.so";

class Browser
{
public:
    virtual ~Browser() = default;

    // The browser's widget. It belongs to the parent it was made for, and
    // this object goes with it.
    virtual QWidget *Widget() = 0;

    // The one file on this computer that may be shown; every other local
    // address is refused, whoever asks for it.
    virtual void SetLocalPage(const QUrl &file) = 0;
    // Loads an address in the main frame.
    virtual void Navigate(const QUrl &url) = 0;
    // Shows a page made from this text in place of any address.
    virtual void ShowHtml(const QString &html) = 0;

    // The address of the page shown or being loaded, and the shown page's title.
    virtual QUrl Url() const = 0;
    virtual QString Title() const = 0;

    // Each load of the main frame, when it ends: where, and whether it worked
    // (false for an address that could not be reached or an HTTP error).
    // A load stopped by another one reports nothing.
    std::function<void(const QUrl &url, bool ok)> onLoadFinished;
    // The engine itself failed (its page process ended); the text says how.
    std::function<void(const QString &why)> onEngineFailed;
};

// The module's two entry points, exported by these names with C linkage.
using VersionFunction = int (*)();
using CreateFunction = Browser *(*)(QWidget *parent);
inline constexpr char VersionSymbol[] = "kestrix_web_interface_version";
inline constexpr char CreateSymbol[] = "kestrix_web_create_browser";

} // namespace WebPart
