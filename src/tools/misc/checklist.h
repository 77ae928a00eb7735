#pragma once
// The rules of a task checklist that need no window: task states and how a
// parent's state follows its sub-tasks, the images of the states, the texts a
// checklist shows, and the numbers behind task keys.
#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace Checklist {

// Deeper than this (the root lies at depth 0) no task may lie: no one nests
// tasks that far by hand, and the tree would not stay usable.
constexpr int MaxDepth = 1000;
constexpr bool TooDeep(int depth) { return depth > MaxDepth; }

// A task's state as the file and the tree hold it. Any other text may come
// from a file; it is kept as it is.
inline QString Done() { return QStringLiteral("True"); }
inline QString NotDone() { return QStringLiteral("False"); }
inline QString PartlyDone() { return QStringLiteral("Part"); }

// A new checklist's root text.
inline QString NewRootText() { return QStringLiteral("Checklist"); }

// The window's caption before anything is loaded.
inline QString DesignCaption() { return QCoreApplication::translate("Checklist", "Task Check List"); }

// Task texts never hold a double quote: the file format cannot escape one.
QString CleanText(const QString &typed);

// "K" + number.
QString KeyFor(qint32 number);

// The number of a key: the decimal digits right after its first character
// ("K12" gives 12). Nothing when there are none; a number too large for a
// key is given as it is, so the caller can refuse it.
std::optional<qint64> KeyNumber(const QString &key);

// A ticked task that has no sub-tasks: done becomes not done and back; any
// other state becomes not done.
QString TickedState(const QString &state);

// A parent's state from what its sub-tasks returned.
QString CombinedState(bool anyDone, bool anyNotDone);

// The image of a state: "done", "partlydone" or "notdone"; empty for a state
// that is none of the three (the task keeps the image it has).
QString ImageOf(const QString &state);

// The caption of a window once a checklist has been loaded.
QString LoadedCaption(const QString &rootText);

QString SavePrompt(const QString &rootText);
QString DeleteQuestion();

// Asked before saving over a file of which only `read` of its `declared`
// tasks could be read (CR LF line breaks): saving would lose the rest.
QString PartReadQuestion(const QString &path, qsizetype read, qint64 declared);
// Why a save failed: the file and the system's reason.
QString SaveFailedMessage(const QString &path, const QString &reason);

// Why "Add" adds nothing: the task would lie deeper than `maxDepth` levels,
// or every key number has been handed out.
QString TooDeepMessage(int maxDepth);
QString NoKeyLeftMessage();

// Why "Add" adds nothing under a task `parentDepth` levels deep while
// `nextKey` is the number the next task would get: the message to show, or
// an empty text when the task may be added.
QString AddRefusal(int parentDepth, qint32 nextKey);

// The tree access the rules below take: int childCount(Node),
// Node child(Node, int), and Node parent(Node), which gives Node{} for the
// root. None of them recurses, so any depth is safe.

// How many levels lie above a task (0 for the root).
template <typename Node, typename Tree>
int DepthOf(Node node, const Tree &tree)
{
    int depth = 0;
    for (Node p = tree.parent(node); p != Node{}; p = tree.parent(p))
        ++depth;
    return depth;
}

// How many levels lie below a task (0 for one without sub-tasks).
template <typename Node, typename Tree>
int HeightOf(Node node, const Tree &tree)
{
    int height = 0;
    std::vector<std::pair<Node, int>> stack{{node, 0}};
    while (!stack.empty()) {
        auto [n, below] = stack.back();
        stack.pop_back();
        height = std::max(height, below);
        for (int i = 0; i < tree.childCount(n); ++i)
            stack.emplace_back(tree.child(n, i), below + 1);
    }
    return height;
}

// Whether `node` is `top` or lies anywhere below it.
template <typename Node, typename Tree>
bool IsWithin(Node node, Node top, const Tree &tree)
{
    for (Node p = node; p != Node{}; p = tree.parent(p))
        if (p == top)
            return true;
    return false;
}

// Whether `node` may not become a sub-task of `target`: either is missing,
// the target is the node itself or lies in its sub-tree, or the node's
// lowest sub-task would end up deeper than a checklist holds.
template <typename Node, typename Tree>
bool RefusesMove(Node node, Node target, const Tree &tree)
{
    if (node == Node{} || target == Node{} || IsWithin(target, node, tree))
        return true;
    return TooDeep(DepthOf(target, tree) + 1 + HeightOf(node, tree));
}

// Recomputes the state of `task` from its sub-tasks, all the way down, and
// says whether the task is done. A task without sub-tasks keeps its state and
// counts as done only when it is "True"; a partly done sub-task counts as not
// done. Works without recursion, so any depth is safe.
//
// `tree` gives: int childCount(Node), Node child(Node, int),
// QString state(Node), void setState(Node, const QString &).
template <typename Node, typename Tree>
bool UpdateTaskState(Node task, const Tree &tree)
{
    struct Frame
    {
        Node node;
        int next;
        bool anyDone;
        bool anyNotDone;
    };
    std::vector<Frame> stack;
    stack.push_back({task, 0, false, false});
    bool done = false;
    while (!stack.empty()) {
        const std::size_t top = stack.size() - 1;
        const Node node = stack[top].node;
        const int count = tree.childCount(node);
        if (count > 0 && stack[top].next < count) {
            const int i = stack[top].next++;
            stack.push_back({tree.child(node, i), 0, false, false});
            continue;
        }
        if (count == 0) {
            done = tree.state(node) == Done();
        } else {
            const QString state = CombinedState(stack[top].anyDone, stack[top].anyNotDone);
            tree.setState(node, state);
            done = state == Done();
        }
        stack.pop_back();
        if (!stack.empty()) {
            if (done)
                stack.back().anyDone = true;
            else
                stack.back().anyNotDone = true;
        }
    }
    return done;
}

} // namespace Checklist
