#pragma once
// The window type of every tool: the number that names a tool in the tool
// tree, in layout files and in the windows that serve several tools.
#include <QtGlobal>

enum class ToolType : qint32 {
    UpperCase = 0,
    LowerCase = 1,
    Reverse = 2,
    Replace = 3,
    OccurrenceCounter = 4,
    Statistics = 5,
    ReverseCharacter = 6,
    Leet = 7,
    NumberSubstitution = 8,
    PigLatin = 9,
    LineBreaks = 10,
    HtmlColors = 11,
    KeyCodes = 12,
    AsciiConverter = 13,
    BinaryCalculator = 14,
    ForumCode = 15,
    NestingTool = 16,
    Speed = 17,
    Distance = 18,
    Mass = 19,
    Time = 20,
    Angles = 21,
    PolarRectangular = 22,
    LeastCommonMultiple = 23,
    GreatestCommonFactor = 24,
    PrimeFactorization = 25,
    BaseConverter = 26,
    HappyNumbers = 27,
    DayOfTheWeek = 28,
    DayOfTheYear = 29,
    TimeBetween = 30,
    TimeUntil = 31,
    WeekNumber = 32,
    Checklists = 33,
    SuggestATool = 34,
    Cooking = 35,
    Volume = 36,
    Temperature = 37,
};

// The number of a window type, as the tool window contract and files carry it.
constexpr qint32 TypeNumber(ToolType type) { return static_cast<qint32>(type); }
