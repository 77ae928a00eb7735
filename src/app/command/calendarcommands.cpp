// The calendar tools as commands, and the tools that have none.
#include "toolcommands.h"

#include "checklist.h"
#include "daycounts.h"
#include "spans.h"

#include <QDateTime>
#include <QLocale>

namespace ToolCommands {

namespace {

// Builds the command for a tool that takes one date. The window caption comes from the DayCounts
// setup, so only the summary and the example differ per call.
Command dateCommand(ToolType type, const char *summary, QString example)
{
    // The lookup is dereferenced at once, so `type` has to be one that DayCounts::ToolOf knows.
    const DayCounts::ToolSetup setup = *DayCounts::ToolOf(TypeNumber(type));
    Command command;
    command.type = type;
    command.windowCaption = QString::fromLatin1(setup.caption);
    command.input = Input::Value;
    command.valueName = "DATE";
    command.summary = summary;
    command.example = {std::move(example)};
    const DayCounts::Tool tool = setup.tool;
    // `tool` is captured by value because the lambda outlives this function. The locale and the
    // current moment are taken on each run, not when the table is built; a moment fixed at
    // building would make the time until a date go stale.
    command.compute = [tool](const Request &request) {
        return Results({DayCounts::Result(tool, request.values.value(0), QLocale(), QDateTime::currentDateTime())});
    };
    return command;
}

} // namespace

std::vector<Command> CalendarCommands()
{
    // QT_TRANSLATE_NOOP only marks the summaries for translation and leaves them as they are. The
    // help looks them up later in the context "ToolCommands", so the context named here has to
    // stay the same as there.
    std::vector<Command> commands = {
        dateCommand(ToolType::DayOfTheWeek,
                    QT_TRANSLATE_NOOP("ToolCommands", "The day of the week of a date, in the language of the "
                                                      "locale. A date is written as the locale writes it, with "
                                                      "a numeric or named month, or year first (2004-01-03), and "
                                                      "may carry a time of day."),
                    QStringLiteral("2004-01-03")),
        dateCommand(ToolType::DayOfTheYear,
                    QT_TRANSLATE_NOOP("ToolCommands", "The day of the year of a date (1 for January 1); a time "
                                                      "of day adds its fraction of a day."),
                    QStringLiteral("2004-12-31")),
        dateCommand(ToolType::TimeUntil,
                    QT_TRANSLATE_NOOP("ToolCommands", "The time from now until a moment, in days, hours, minutes "
                                                      "and seconds (negative for a moment past); none beyond "
                                                      "32767 days."),
                    QStringLiteral("2100-01-01")),
        dateCommand(ToolType::WeekNumber,
                    QT_TRANSLATE_NOOP("ToolCommands", "The week of the year of a date: weeks run Sunday to "
                                                      "Saturday, and week 1 holds January 1."),
                    QStringLiteral("2004-01-04")),
    };

    // Filled in by hand, since dateCommand sets up tools with a single value.
    Command between;
    between.type = ToolType::TimeBetween;
    between.windowCaption = QStringLiteral("Time Between");
    between.input = Input::Values;
    // The help repeats the value name this many times, giving [DATE DATE].
    between.valueCount = 2;
    between.valueName = "DATE";
    between.summary = QT_TRANSLATE_NOOP("ToolCommands", "The time from the first moment to the second, in days, "
                                                        "hours, minutes and seconds (negative when the second "
                                                        "comes first).");
    // Two entries, one per value: the help quotes each on its own, so the blank in the second does
    // not split it. The moments lie 60 days, 18 hours and 30 minutes apart (2004 is a leap year).
    between.example = {QStringLiteral("2004-01-03"), QStringLiteral("2004-03-03 18:30")};
    // Order matters: value 0 is the start and value 1 the end, and swapping them turns the sign.
    between.compute = [](const Request &request) {
        return Results({Spans::TimeBetween(request.values.value(0), request.values.value(1), QLocale())});
    };
    commands.push_back(between);
    return commands;
}

// These entries leave `compute` unset, which is how the help recognises a tool without a command;
// it then prints `noCommand` as the reason.
std::vector<Command> OtherCommands()
{
    Command checklists;
    checklists.type = ToolType::Checklists;
    checklists.windowCaption = Checklist::DesignCaption();
    checklists.noCommand = QT_TRANSLATE_NOOP("ToolCommands", "it edits checklists in a window.");
    Command suggest;
    suggest.type = ToolType::SuggestATool;
    suggest.windowCaption = QStringLiteral("Suggest A Tool");
    suggest.noCommand = QT_TRANSLATE_NOOP("ToolCommands", "it shows the maker's page for suggesting a tool.");
    return {checklists, suggest};
}

} // namespace ToolCommands
