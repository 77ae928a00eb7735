#pragma once
// The fixed table of every tool: window type, tree node, window class and the
// size a new window opens in.
#include "tooltype.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace Catalogue {

constexpr int FirstWindowType = 0;
constexpr int LastWindowType = 37;
constexpr int SizeTableLength = 101;

struct Category
{
    const char *key;
    const char *caption;
};

struct Tool
{
    ToolType windowType;
    const char *treeKey;
    const char *treeCaption;
    const char *category;
    const char *windowClass;
};

struct ToolRef
{
    int windowType;
    QString windowClass;
};

// Categories in tree order.
const std::vector<Category> &Categories();
// The tools of one category in tree order.
std::vector<Tool> ToolsOf(const QString &categoryKey);
// The tool with this window type, if it is one.
std::optional<Tool> ToolOf(int windowType);

// A category's or tool's caption as the tree shows it, in the interface's
// language; the table's own captions (English) are the ones matched and kept.
QString ShownCaption(const char *caption);

// The tree key of the tool with this tree caption: an exact match, else the
// one caption that matches without regard to case; nothing otherwise.
std::optional<QString> KeyOfCaption(const QString &treeCaption);

// Tool lookup by tree key (exact, case-sensitive); nothing for a category key.
std::optional<ToolRef> LookupKey(const QString &treeKey);
// Class lookup by window type 0..37; empty for any other number.
QString ClassOf(int windowType);

// DefaultWidth and DefaultHeight, in twips, indexed by window type 0..100.
extern int DefaultWidth[SizeTableLength];
extern int DefaultHeight[SizeTableLength];
void FillDefaultSizes();

struct Size
{
    int width;
    int height;
};
// Default size lookup (0 x 0 outside the table).
Size DefaultSize(int windowType);

// The size a window opened from the tree gets, in twips: the table's height is
// for a 24-pixel caption bar and is corrected for the system's caption height.
// Nothing when the type has no default size.
std::optional<Size> AppliedDefaultSize(int windowType, int captionHeightPx,
                                       double twipsPerPixelY);

} // namespace Catalogue
