/*
 * Joins the rows of the five areas into one table sorted by type number and looks tools up in it,
 * by type or by a typed name. The table is built on the first call of All() and then stays
 * unchanged, so the pointers handed out remain valid. A typed name is matched to a type number
 * first, which then leads to the row. The answer helpers at the end set the status that goes with
 * each outcome.
 */
#include "toolcommands.h"

#include "catalogue.h"
#include "namematch.h"

#include <algorithm>

namespace ToolCommands {

const std::vector<Command> &All()
{
    static const std::vector<Command> all = [] {
        std::vector<Command> commands;
        for (auto area : {TextCommands, NumberCommands, ProgrammingCommands, CalendarCommands, OtherCommands})
            for (Command &command : area())
                commands.push_back(std::move(command));
        // Stable, so rows of the same type would keep the order of the areas and Find would return
        // the earlier one.
        std::stable_sort(commands.begin(), commands.end(), [](const Command &a, const Command &b) {
            return TypeNumber(a.type) < TypeNumber(b.type);
        });
        return commands;
    }();
    return all;
}

const Command *Find(ToolType type)
{
    for (const Command &command : All())
        if (command.type == type)
            return &command;
    return nullptr;
}

QString TreeCaption(const Command &command)
{
    const auto tool = Catalogue::ToolOf(TypeNumber(command.type));
    return tool ? QString::fromUtf8(tool->treeCaption) : command.windowCaption;
}

const Command *FindByName(const QString &name, QStringList *candidates)
{
    QList<NameMatch::Candidate> all;
    QList<NameMatch::Candidate> withCommand;
    for (const Command &command : All()) {
        NameMatch::Candidate candidate{TypeNumber(command.type),
                                       QStringList{TreeCaption(command), command.windowCaption}
                                           + command.aliases};
        all << candidate;
        if (command.compute)
            withCommand << candidate;
    }
    // An equal name of any tool, else a beginning: of a tool with a command
    // first, so that "ascii" is the ASCII converter and not the key codes.
    const QString wanted = NameMatch::Normalise(name);
    // An empty name never counts as equal. Without an equal name, tools that lack a command are
    // searched only if the others give no match; an ambiguous match among the others stands.
    bool anyEqual = false;
    for (const NameMatch::Candidate &candidate : all)
        for (const QString &n : candidate.names)
            anyEqual = anyEqual || (!wanted.isEmpty() && NameMatch::Normalise(n) == wanted);
    NameMatch::Result found = NameMatch::Find(name, anyEqual ? all : withCommand);
    if (found.kind == NameMatch::Result::None)
        found = NameMatch::Find(name, all);
    if (found.kind == NameMatch::Result::Ambiguous && candidates)
        *candidates = found.candidates;
    return found.kind == NameMatch::Result::Found ? Find(ToolType(found.id)) : nullptr;
}

Answer Results(QStringList results)
{
    Answer answer;
    answer.results = std::move(results);
    // True for an empty list as well, so no results at all also count as NoResult. One filled text
    // is enough for a result: {"", "5"} keeps the status Result.
    if (std::all_of(answer.results.cbegin(), answer.results.cend(),
                    [](const QString &r) { return r.isEmpty(); }))
        answer.status = Answer::NoResult;
    return answer;
}

Answer NoResult(const QString &message)
{
    Answer answer;
    answer.status = Answer::NoResult;
    answer.message = message;
    return answer;
}

Answer UsageError(const QString &message)
{
    Answer answer;
    answer.status = Answer::UsageError;
    answer.message = message;
    return answer;
}

} // namespace ToolCommands
