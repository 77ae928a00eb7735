// The checklist rules without a window: states, moves, texts, keys and the file.
#include "checklist.h"
#include "checklistfile.h"
#include "testmain.h"

#include <QTest>
#include <limits>
#include <vector>

using ChecklistFile::Task;

namespace {

// A small tree for the state rule: "F(T,P(T,F))" is a task in state "False"
// with a done sub-task and a partly done one that has two sub-tasks of its
// own. T, F and P are "True", "False" and "Part"; any other letter is a state
// of that name.
struct Node
{
    // The full state text, such as "True", not the letter it was written with; stateName and
    // stateLetter translate between the two.
    QString state;
    // Numbers of the sub-tasks in Tree::nodes, in the order written. Numbers stay valid when that
    // vector grows and moves its nodes; pointers or references would not.
    std::vector<int> children;
};

// The nodes of one tree, addressed by number; the tests run Checklist::UpdateTaskState on it,
// starting at node 0, which is the root.
struct Tree
{
    std::vector<Node> nodes;
    int childCount(int n) const { return int(nodes[n].children.size()); }
    int child(int n, int i) const { return nodes[n].children[i]; }
    QString state(int n) const { return nodes[n].state; }
    // Const although it changes a node, so that it can be called through a const reference. The
    // cast is valid only while the Tree itself is not defined const, so keep the trees in the
    // tests non-const.
    void setState(int n, const QString &s) const { const_cast<Tree *>(this)->nodes[n].state = s; }
};

// A letter other than T, F or P becomes a state text of that one letter, which is how the rows
// feed in a state the rules do not know, such as "x".
QString stateName(QChar c)
{
    if (c == 'T')
        return Checklist::Done();
    if (c == 'F')
        return Checklist::NotDone();
    if (c == 'P')
        return Checklist::PartlyDone();
    return QString(c);
}

// Reverses stateName. An empty state shows as '?', and a longer unknown one as its first letter
// only, so two unknown states with the same initial look alike.
QChar stateLetter(const QString &s)
{
    if (s == Checklist::Done())
        return 'T';
    if (s == Checklist::NotDone())
        return 'F';
    if (s == Checklist::PartlyDone())
        return 'P';
    return s.isEmpty() ? QChar('?') : s[0];
}

// Nodes are stored in the order written, so the first task is node 0. "F(T,P(T,F))" gives the
// nodes F, T, P, T, F; node 0 has the children 1 and 2, and node 2 has 3 and 4. There is no check
// of the text: brackets must balance, and each '(' must follow a task.
Tree parseTree(const QString &text)
{
    Tree tree;
    // The tasks whose brackets are still open, innermost last; the next task read belongs to the
    // last of them.
    std::vector<int> open;
    // The task read most recently, which is the one a following '(' opens.
    int last = -1;
    for (QChar c : text) {
        if (c == '(') {
            open.push_back(last);
        } else if (c == ')') {
            open.pop_back();
        } else if (c != ',') {
            tree.nodes.push_back({stateName(c), {}});
            last = int(tree.nodes.size()) - 1;
            // Outside all brackets there is no parent to link to, which is the case for the root.
            if (!open.empty())
                tree.nodes[open.back()].children.push_back(last);
        }
    }
    return tree;
}

// Writes the tree back in the notation parseTree reads, so the expected result in a row can be
// compared as text. It calls itself once per level and is meant for the small trees of the rows,
// not for the very deep chain.
QString showTree(const Tree &tree, int n = 0)
{
    QString out(stateLetter(tree.nodes[n].state));
    if (!tree.nodes[n].children.empty()) {
        QStringList parts;
        for (int c : tree.nodes[n].children)
            parts << showTree(tree, c);
        out += '(' + parts.join(',') + ')';
    }
    return out;
}

// A tree for the move rules: "A(B(C),D)" is task A with sub-tasks B and D,
// and C under B. Tasks are numbered from 1 in the order written; 0 is none.
struct Shape
{
    // Slot 0 stands for "no task", so the parent of a root is 0 and real tasks start at 1. All
    // three members begin with such a placeholder and must stay equally long.
    std::vector<int> parents{0};
    std::vector<std::vector<int>> children{{}};
    // One character per task, so the position of a name is the number of its task; the blank at 0
    // keeps the two in step.
    QString names = QStringLiteral(" ");

    int childCount(int n) const { return int(children[n].size()); }
    int child(int n, int i) const { return children[n][i]; }
    int parent(int n) const { return parents[n]; }

    // Appends to all three members together, which keeps one number valid in each of them. A
    // parent of 0 makes a root. Tasks added without a name are blanks, and can be reached only by
    // the number returned here.
    int add(int parent, QChar name = ' ')
    {
        parents.push_back(parent);
        children.emplace_back();
        names += name;
        const int n = int(parents.size()) - 1;
        // A root is not entered as a child of slot 0, so "no task" never appears to have
        // sub-tasks.
        if (parent)
            children[parent].push_back(n);
        return n;
    }
    // The task of that name; 0 for '-' or a name not in the tree.
    int named(QChar name) const { return std::max(0, int(names.indexOf(name, 1))); }
};

// Works as parseTree does, with the same demands on the brackets, but numbers from 1. "A(B(C),D)"
// gives A=1, B=2, C=3 and D=4 with the parents 0, 1, 2 and 1.
Shape parseShape(const QString &text)
{
    Shape shape;
    std::vector<int> open;
    int last = 0;
    for (QChar c : text) {
        if (c == '(')
            open.push_back(last);
        else if (c == ')')
            open.pop_back();
        else if (c != ',')
            last = shape.add(open.empty() ? 0 : open.back(), c);
    }
    return shape;
}

// A chain of `length` tasks below `from`; gives the last one.
int chainBelow(Shape &shape, int from, int length)
{
    // Each new task becomes the parent of the next one. With a length of 0 nothing is added and
    // `from` itself comes back, which the rows with depth or height 0 rely on.
    for (int i = 0; i < length; ++i)
        from = shape.add(from);
    return from;
}

// Keeps the order of the tasks, so one comparison checks both which tasks were read and in what
// sequence.
QStringList keysOf(const QList<Task> &tasks)
{
    QStringList keys;
    for (const Task &t : tasks)
        keys << t.key;
    return keys;
}

// The number of tasks, then one line for each: key, text, state, parent key and whether it is
// expanded. The root has an empty parent key. Line ends are part of the comparison when Format is
// tested.
const QString kWeek = QStringLiteral("3\r\n"
                                     "\"K0\",\"Week\",\"Part\",\"\",#TRUE#\r\n"
                                     "\"K1\",\"Shop\",\"True\",\"K0\",#FALSE#\r\n"
                                     "\"K2\",\"Cook\",\"False\",\"K0\",#FALSE#\r\n");

} // namespace

// Qt Test runs each private slot as a test; one with a partner ending in _data runs once per row,
// fetching the columns by name and type. A column renamed in one of the two must be renamed in the
// other. Tree and Shape take the place of the window's tree, so the rules run on plain numbers.
class ChecklistTest : public QObject
{
    Q_OBJECT

private slots:
    // "before" and "after" are whole trees, as the rule also corrects the tasks further down;
    // "done" is what the call returns for the root.
    void parentStateFollowsSubtasks_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("done");
        QTest::newRow("leaf done keeps its state") << "T" << "T" << true;
        QTest::newRow("leaf not done") << "F" << "F" << false;
        QTest::newRow("leaf partly done counts as not done") << "P" << "P" << false;
        QTest::newRow("leaf of an unknown state") << "x" << "x" << false;
        QTest::newRow("one of two done") << "F(T,F)" << "P(T,F)" << false;
        QTest::newRow("both done") << "F(T,T)" << "T(T,T)" << true;
        QTest::newRow("none done") << "T(F,F)" << "F(F,F)" << false;
        // Partly done counts as not done when the parent is worked out, so two such sub-tasks make
        // "False", not "Part". It takes at least one sub-task that is fully done to give "Part",
        // as in the next row.
        QTest::newRow("two partly done sub-tasks: not done")
            << "T(F(T,F),F(F,T))" << "F(P(T,F),P(F,T))" << false;
        QTest::newRow("done and partly done: partly") << "F(T,F(T,F))" << "P(T,P(T,F))" << false;
        QTest::newRow("an unknown state counts as not done") << "F(T,x)" << "P(T,x)" << false;
        QTest::newRow("deep chain done") << "F(F(F(F(T))))" << "T(T(T(T(T))))" << true;
    }

    void parentStateFollowsSubtasks()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, done);
        Tree tree = parseTree(before);
        // One call does both: it returns whether the root is done and changes the states in the
        // tree, which the next line compares.
        QCOMPARE(Checklist::UpdateTaskState(0, tree), done);
        QCOMPARE(showTree(tree), after);
    }

    // A chain of 200000 tasks, each the only sub-task of the one before. A rule calling itself
    // once per level could run out of stack here, so the chain is also built by loops instead of
    // being parsed.
    void stateRuleCopesWithAnyDepth()
    {
        Tree tree;
        const int depth = 200000;
        for (int i = 0; i < depth; ++i)
            tree.nodes.push_back({Checklist::NotDone(), {}});
        // Stops one short, since the last node has no successor and must stay a leaf.
        for (int i = 0; i + 1 < depth; ++i)
            tree.nodes[i].children.push_back(i + 1);
        // Only the leaf is done and all others start as not done, so the root can end up done only
        // if the state has climbed the whole chain.
        tree.nodes.back().state = Checklist::Done();
        QVERIFY(Checklist::UpdateTaskState(0, tree));
        QCOMPARE(tree.nodes.front().state, Checklist::Done());
    }

    // "ticked" is the state after a tick: only "False" turns into "True", while every other state
    // here, partly done and unknown ones included, turns into "False".
    void tickingAndImages_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("image");
        QTest::newRow("not done") << "False" << "True" << "notdone";
        QTest::newRow("done") << "True" << "False" << "done";
        QTest::newRow("partly") << "Part" << "False" << "partlydone";
        QTest::newRow("unknown keeps its image") << "Maybe" << "False" << "";
        // States are compared exactly: "true" is not the done state, so it is handled like any
        // unknown text.
        QTest::newRow("case matters") << "true" << "False" << "";
    }

    void tickingAndImages()
    {
        QFETCH(QString, state);
        QFETCH(QString, ticked);
        QFETCH(QString, image);
        QCOMPARE(Checklist::TickedState(state), ticked);
        QCOMPARE(Checklist::ImageOf(state), image);
    }

    void textsAndKeys()
    {
        // Double quotes enclose the fields in the file, so inside a text they are replaced by
        // single ones.
        QCOMPARE(Checklist::CleanText(QStringLiteral("buy \"fresh\" bread")),
                 QStringLiteral("buy 'fresh' bread"));
        QCOMPARE(Checklist::SavePrompt(QStringLiteral("Week")),
                 QStringLiteral("Your checklist 'Week' has changed.  Do you want to save the changes?"));
        QCOMPARE(Checklist::DeleteQuestion(),
                 QStringLiteral("You have chosen to delete a task with sub-tasks.  Deleting this "
                                "item will delete all underlying items.\r\n\r\nDo you wish to continue?"));
        QCOMPARE(Checklist::LoadedCaption(QStringLiteral("Week")), QStringLiteral("Week - Checklist"));
        QCOMPARE(Checklist::KeyFor(0), QStringLiteral("K0"));
        QCOMPARE(Checklist::KeyFor(12), QStringLiteral("K12"));
    }

    // The first character is skipped whatever it is, then digits are read up to the first other
    // character: "K12ab" gives 12, and "K-5" gives nothing because the minus sign is no digit.
    void keyNumbers_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("number"); // -1: none
        QTest::newRow("plain") << "K12" << qint64(12);
        QTest::newRow("zero") << "K0" << qint64(0);
        QTest::newRow("leading zeros") << "K007" << qint64(7);
        QTest::newRow("digits then letters") << "K12ab" << qint64(12);
        QTest::newRow("no digits") << "Kx" << qint64(-1);
        QTest::newRow("sign is no digit") << "K-5" << qint64(-1);
        QTest::newRow("only the prefix") << "K" << qint64(-1);
        QTest::newRow("any first character") << "Z9" << qint64(9);
        QTest::newRow("32-bit top") << "K2147483647" << qint64(2147483647);
        // -2 is a marker of this table, not a result. Sixty nines do not fit into 64 bits, so the
        // test asks only for some value above the 32-bit range and leaves the exact one open.
        QTest::newRow("far too long stays above 32 bits")
            << "K" + QString(60, '9') << qint64(-2);
    }

    void keyNumbers()
    {
        QFETCH(QString, key);
        QFETCH(qint64, number);
        const auto got = Checklist::KeyNumber(key);
        // The two markers have to be sorted out first; the last branch takes the number literally.
        if (number == -1)
            QVERIFY(!got);
        else if (number == -2)
            QVERIFY(got && *got > std::numeric_limits<qint32>::max());
        else
            QCOMPARE(got, std::optional<qint64>(number));
    }

    void movesStayOutOfTheirOwnSubtree_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QChar>("node");   // '-': no task
        QTest::addColumn<QChar>("target"); // '-': no task
        QTest::addColumn<bool>("refused");
        QTest::newRow("onto a sibling") << "A(B,C)" << QChar('B') << QChar('C') << false;
        // Allowed, even though the task already has this parent.
        QTest::newRow("onto its own parent") << "A(B(C))" << QChar('C') << QChar('B') << false;
        QTest::newRow("onto the root") << "A(B(C))" << QChar('C') << QChar('A') << false;
        QTest::newRow("into a sibling's sub-tree")
            << "A(B(C),D)" << QChar('D') << QChar('C') << false;
        QTest::newRow("a sub-tree onto a leaf elsewhere")
            << "A(B(C(D)),E)" << QChar('B') << QChar('E') << false;
        QTest::newRow("onto itself") << "A(B,C)" << QChar('B') << QChar('B') << true;
        QTest::newRow("onto its own sub-task") << "A(B(C))" << QChar('B') << QChar('C') << true;
        QTest::newRow("deep into its own sub-tree")
            << "A(B(C(D(E))),F)" << QChar('B') << QChar('E') << true;
        // Every other task lies below the root, so no target in the tree could be right for it.
        QTest::newRow("the root anywhere") << "A(B,C)" << QChar('A') << QChar('C') << true;
        // named() turns '-' into 0, so this row and the next check that "no task" is refused on
        // either side.
        QTest::newRow("nothing dragged") << "A(B,C)" << QChar('-') << QChar('C') << true;
        QTest::newRow("no target") << "A(B,C)" << QChar('B') << QChar('-') << true;
    }

    void movesStayOutOfTheirOwnSubtree()
    {
        QFETCH(QString, tree);
        QFETCH(QChar, node);
        QFETCH(QChar, target);
        QFETCH(bool, refused);
        const Shape shape = parseShape(tree);
        QCOMPARE(Checklist::RefusesMove(shape.named(node), shape.named(target), shape), refused);
    }

    // The root has depth 0. A moved task lands at targetDepth + 1 and its lowest sub-task at
    // targetDepth + 1 + height, which may equal MaxDepth but not exceed it. A target at max - 3
    // with a height of 2 gives max and is allowed; max - 2 gives max + 1 and is refused.
    void movesKeepTheDepthLimit_data()
    {
        QTest::addColumn<int>("targetDepth");
        QTest::addColumn<int>("height"); // levels below the moved task
        QTest::addColumn<bool>("refused");
        const int max = Checklist::MaxDepth;
        QTest::newRow("a task onto the root") << 0 << 0 << false;
        QTest::newRow("a task to the deepest level") << max - 1 << 0 << false;
        QTest::newRow("a task below the deepest level") << max << 0 << true;
        QTest::newRow("sub-tasks to the deepest level") << max - 3 << 2 << false;
        QTest::newRow("sub-tasks below the deepest level") << max - 2 << 2 << true;
        QTest::newRow("a sub-tree as deep as allowed onto the root") << 0 << max - 1 << false;
        QTest::newRow("a sub-tree too deep for the root") << 1 << max - 1 << true;
    }

    void movesKeepTheDepthLimit()
    {
        QFETCH(int, targetDepth);
        QFETCH(int, height);
        QFETCH(bool, refused);
        // The root with two branches: one down to the target, and the moved
        // task (at depth 1) with a chain of `height` tasks below it.
        Shape shape;
        // The moved task gets a branch of its own, so the target is never inside its sub-tree and
        // a refusal can come only from the depth. With a targetDepth of 0 the target is the root
        // itself.
        const int root = shape.add(0);
        const int target = chainBelow(shape, root, targetDepth);
        const int node = shape.add(root);
        chainBelow(shape, node, height);
        // Depth and height are checked before the move, so a failure shows whether the measuring
        // or the decision is wrong.
        QCOMPARE(Checklist::DepthOf(target, shape), targetDepth);
        QCOMPARE(Checklist::HeightOf(node, shape), height);
        QCOMPARE(Checklist::RefusesMove(node, target, shape), refused);
    }

    // An empty refusal means the task may be added. The new task lies one level below its parent,
    // so a parent at max - 1 is the deepest one allowed.
    void addSaysWhyItAddsNothing_data()
    {
        QTest::addColumn<int>("parentDepth");
        QTest::addColumn<qint32>("nextKey");
        QTest::addColumn<QString>("refusal");
        const int max = Checklist::MaxDepth;
        const qint32 top = std::numeric_limits<qint32>::max();
        const QString tooDeep = Checklist::TooDeepMessage(max);
        const QString noKey = Checklist::NoKeyLeftMessage();
        QTest::newRow("under the root") << 0 << qint32(1) << QString();
        QTest::newRow("to the deepest level") << max - 1 << qint32(5) << QString();
        QTest::newRow("below the deepest level") << max << qint32(5) << tooDeep;
        // The highest 32-bit number is never given to a task: with top - 1 as the next key an add
        // still works, and with top it is refused.
        QTest::newRow("the last key") << 0 << qint32(top - 1) << QString();
        QTest::newRow("no key left") << 0 << top << noKey;
        // Both reasons apply here; the row fixes which of them is reported.
        QTest::newRow("no key left is said first") << max << top << noKey;
    }

    void addSaysWhyItAddsNothing()
    {
        QFETCH(int, parentDepth);
        QFETCH(qint32, nextKey);
        QFETCH(QString, refusal);
        QCOMPARE(Checklist::AddRefusal(parentDepth, nextKey), refusal);
    }

    void formatWritesTheFileByteForByte()
    {
        // The same three tasks as in kWeek, field by field in the order of the file.
        const QList<Task> tasks{{"K0", "Week", "Part", "", true},
                                {"K1", "Shop", "True", "K0", false},
                                {"K2", "Cook", "False", "K0", false}};
        QCOMPARE(ChecklistFile::Format(tasks), kWeek);
        // A double quote could never be read back: it never reaches the file.
        QCOMPARE(ChecklistFile::Format({{"K0", "say \"hi\"", "False", "", false}}),
                 QStringLiteral("1\r\n\"K0\",\"say 'hi'\",\"False\",\"\",#FALSE#\r\n"));
    }

    void parseReadsWhatFormatWrote()
    {
        // Texts that could upset the reading: a comma inside the quotes, letters beyond ASCII,
        // spaces at both ends, an empty text and an unknown state. All must come back unchanged.
        const QList<Task> tasks{{"K0", "Umzug, Küche & π", "Part", "", true},
                                {"K4", "  spaces kept  ", "True", "K0", true},
                                {"K9", "", "False", "K4", false},
                                {"K2", "odd state", "Maybe", "K0", false}};
        const auto content = ChecklistFile::Parse(ChecklistFile::Format(tasks));
        QCOMPARE(content.error, QString());
        // A failed QCOMPARE leaves the test, so the loop below never reads past the end of a
        // shorter list.
        QCOMPARE(content.tasks.size(), tasks.size());
        for (qsizetype i = 0; i < tasks.size(); ++i) {
            QCOMPARE(content.tasks[i].key, tasks[i].key);
            QCOMPARE(content.tasks[i].text, tasks[i].text);
            QCOMPARE(content.tasks[i].state, tasks[i].state);
            QCOMPARE(content.tasks[i].parentKey, tasks[i].parentKey);
            QCOMPARE(content.tasks[i].expanded, tasks[i].expanded);
        }
        // One above the highest key number, 9, and not above the last one read, which is 2.
        QCOMPARE(content.nextTaskKey, 10);

        // A text read without quotes may hold a stray double quote: it never
        // reaches the tree.
        const auto stray = ChecklistFile::Parse("1\r\n\"K0\",ab\"c,\"False\",\"\",#FALSE#\r\n");
        QCOMPARE(stray.error, QString());
        // value(0) gives an empty task if nothing was read, so the comparison fails cleanly where
        // an index would be out of range.
        QCOMPARE(stray.tasks.value(0).text, QStringLiteral("ab'c"));
    }

    // Reading stops at the first bad task: the ones before it are kept, and "next" is one above
    // the highest number among those alone, or 0 if none was kept. An "error" that is empty means
    // the file was read as a whole.
    void parseStopsAtDamage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("error");
        // Key K0 and no parent, so it can only be the first task. The count in front of it in each
        // row includes it.
        const QString root = "\"K0\",\"Root\",\"False\",\"\",#TRUE#\r\n";
        QTest::newRow("whole file") << kWeek << QStringList{"K0", "K1", "K2"} << 3 << "";
        QTest::newRow("lines ended by LF only")
            << QString(kWeek).replace("\r\n", "\n") << QStringList{"K0", "K1", "K2"} << 3 << "";
        QTest::newRow("more lines than counted are ignored")
            << "1\r\n" + root + "junk\r\n" << QStringList{"K0"} << 1 << "";
        QTest::newRow("keys out of order raise above the highest")
            << "3\r\n" + root + "\"K7\",\"a\",\"False\",\"K0\",#FALSE#\r\n"
                   "\"K3\",\"b\",\"False\",\"K7\",#FALSE#\r\n"
            << QStringList{"K0", "K7", "K3"} << 8 << "";
        // "Ka" has no number and "K05" counts as 5, so the next key is 6. Keys are kept as
        // written, leading zero included.
        QTest::newRow("keys without a number raise nothing")
            << "2\r\n\"Ka\",\"Root\",\"False\",\"\",#TRUE#\r\n\"K05\",\"b\",\"False\",\"Ka\",#FALSE#\r\n"
            << QStringList{"Ka", "K05"} << 6 << "";
        // The next key is then 2147483647, which is still an int; a key one higher would leave
        // none, as a later row shows.
        QTest::newRow("largest key that leaves room")
            << "1\r\n\"K2147483646\",\"Root\",\"False\",\"\",#FALSE#\r\n"
            << QStringList{"K2147483646"} << 2147483647 << "";

        QTest::newRow("empty file") << "" << QStringList{} << 0
                                    << "The file does not start with the number of its tasks.";
        QTest::newRow("junk") << "\x01\x02PK\x03\x04 not a list" << QStringList{} << 0
                              << "The file does not start with the number of its tasks.";
        QTest::newRow("no tasks") << "0\r\n" << QStringList{} << 0 << "The file holds no tasks.";
        QTest::newRow("negative count") << "-3\r\n" + root << QStringList{} << 0
                                        << "The file holds no tasks.";
        // Both complete tasks are kept, and the message gives the number read as well as the
        // number promised.
        QTest::newRow("fewer records than counted")
            << "3\r\n" + root + "\"K1\",\"a\",\"False\",\"K0\",#FALSE#\r\n"
            << QStringList{"K0", "K1"} << 2 << "The file ends after 2 of its 3 tasks.";
        // The second record lacks its last two fields. It is dropped whole, so its key K1 does not
        // raise the next key, which stays 1.
        QTest::newRow("record cut short")
            << "2\r\n" + root + "\"K1\",\"a\",\"False\"" << QStringList{"K0"} << 1
            << "Task 2 of 2 is incomplete or damaged.";
        QTest::newRow("expanded flag damaged")
            << "2\r\n" + root + "\"K1\",\"a\",\"False\",\"K0\",#MAYBE#\r\n" << QStringList{"K0"} << 1
            << "Task 2 of 2 is incomplete or damaged.";
        QTest::newRow("repeated key")
            << "3\r\n" + root + "\"K1\",\"a\",\"False\",\"K0\",#FALSE#\r\n"
                   "\"K1\",\"b\",\"False\",\"K0\",#FALSE#\r\n"
            << QStringList{"K0", "K1"} << 2 << "Task 3 of 3 has the key K1 of an earlier task.";
        // Unquoted, K"1 would be saved as K'1: the same key as the next task.
        QTest::newRow("keys that would be saved alike")
            << "3\r\n" + root + "K\"1,a,False,K0,#FALSE#\r\n"
                   "\"K'1\",\"b\",\"False\",\"K0\",#FALSE#\r\n"
            << QStringList{"K0", "K'1"} << 1 << "Task 3 of 3 has the key K'1 of an earlier task.";
        // A parent has to stand before its children. K1 does follow later in this file, but
        // reading has already stopped at K2, so neither of them is kept.
        QTest::newRow("parent not read before its child")
            << "3\r\n" + root + "\"K2\",\"child\",\"False\",\"K1\",#FALSE#\r\n"
                   "\"K1\",\"parent\",\"False\",\"K0\",#FALSE#\r\n"
            << QStringList{"K0"} << 1
            << "Task 2 of 3 names the parent K1, which is not among the tasks before it.";
        QTest::newRow("its own parent")
            << "2\r\n" + root + "\"K1\",\"a\",\"False\",\"K1\",#FALSE#\r\n" << QStringList{"K0"} << 1
            << "Task 2 of 2 names the parent K1, which is not among the tasks before it.";
        QTest::newRow("first task with a parent")
            << "1\r\n\"K1\",\"a\",\"False\",\"K0\",#FALSE#\r\n" << QStringList{} << 0
            << "Task 1 of 1 names the parent K0, which is not among the tasks before it.";
        // An empty parent key is allowed for the first task only, which keeps the checklist a
        // single tree.
        QTest::newRow("second root")
            << "2\r\n" + root + "\"K1\",\"a\",\"False\",\"\",#FALSE#\r\n" << QStringList{"K0"} << 1
            << "Task 2 of 2 has no parent, but the checklist already has its first task.";
        QTest::newRow("empty key") << "1\r\n\"\",\"a\",\"False\",\"\",#FALSE#\r\n" << QStringList{}
                                   << 0 << "Task 1 of 1 has no key.";
        QTest::newRow("key with no room above it")
            << "2\r\n" + root + "\"K2147483647\",\"a\",\"False\",\"K0\",#FALSE#\r\n"
            << QStringList{"K0"} << 1 << "Task 2 of 2 has the key K2147483647, too large a number.";
        // A quoted key is cut to 40 characters followed by "...": here the K and 39 of the 100
        // letters y.
        QTest::newRow("a huge key is quoted short")
            << "2\r\n" + root + "\"K0" + QString(100, 'x') + "\",\"a\",\"False\",\"K" + QString(100, 'y')
                   + "\",#FALSE#\r\n"
            << QStringList{"K0"} << 1
            << "Task 2 of 2 names the parent K" + QString(39, 'y')
                   + "..., which is not among the tasks before it.";
    }

    void parseStopsAtDamage()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, keys);
        QFETCH(int, next);
        QFETCH(QString, error);
        const auto content = ChecklistFile::Parse(text);
        // The tasks kept and the next key are compared for damaged files too, since a partial
        // result has to be consistent in itself.
        QCOMPARE(keysOf(content.tasks), keys);
        QCOMPARE(content.nextTaskKey, next);
        QCOMPARE(content.error, error);
    }

    void parseRefusesTasksNestedTooDeep()
    {
        // A chain root > K1 > K2 > ...; the last task lies `levels` deep.
        auto chain = [](int levels) {
            // The root is level 0, so a chain of `levels` holds levels + 1 tasks, and the deepest
            // chain allowed has MaxDepth + 1.
            QList<Task> tasks{{"K0", "root", "False", "", true}};
            for (int i = 1; i <= levels; ++i)
                tasks.append({Checklist::KeyFor(i), "t", "False", Checklist::KeyFor(i - 1), true});
            return ChecklistFile::Format(tasks);
        };
        const auto deepest = ChecklistFile::Parse(chain(ChecklistFile::MaxDepth));
        QCOMPARE(deepest.error, QString());
        QCOMPARE(deepest.tasks.size(), ChecklistFile::MaxDepth + 1);

        // This file holds MaxDepth + 2 tasks. Only the last lies too deep, so all the others are
        // kept, as many as in the deepest chain allowed.
        const auto tooDeep = ChecklistFile::Parse(chain(ChecklistFile::MaxDepth + 1));
        QCOMPARE(tooDeep.tasks.size(), ChecklistFile::MaxDepth + 1);
        // The first arg() fills both places of %1, because the task refused is also the last one:
        // its position equals the count.
        QCOMPARE(tooDeep.error, QStringLiteral("Task %1 of %1 lies more than %2 levels deep.")
                                    .arg(ChecklistFile::MaxDepth + 2)
                                    .arg(ChecklistFile::MaxDepth));
    }
};

KESTRIX_TEST_MAIN(ChecklistTest);
#include "tst_checklist.moc"
