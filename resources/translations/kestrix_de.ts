<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>About Kestrix</source>
        <translation>Über Kestrix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Small everyday tools for writing, calculating and programming</source>
        <translation>Kleine Alltagswerkzeuge zum Schreiben, Rechnen und Programmieren</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Copy %1</source>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Send to another tool</source>
        <translation>An ein anderes Werkzeug senden</translation>
    </message>
    <message>
        <source>Send %1 to another tool</source>
        <translation>%1 an ein anderes Werkzeug senden</translation>
    </message>
</context>
<context>
    <name>AngleUnits</name>
    <message>
        <source>radians</source>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>grads</source>
        <translation>Gon</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Winkelminuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Winkelsekunden</translation>
    </message>
</context>
<context>
    <name>BaseConverterWindow</name>
    <message>
        <source>Base Converter</source>
        <translation>Zahlensysteme umrechnen</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>From base</source>
        <translation>Von Basis</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>To base</source>
        <translation>In Basis</translation>
    </message>
</context>
<context>
    <name>Bases</name>
    <message>
        <source>Base %1</source>
        <translation>Basis %1</translation>
    </message>
</context>
<context>
    <name>BinaryCalculatorWindow</name>
    <message>
        <source>Binary Calculator</source>
        <translation>Binärrechner</translation>
    </message>
    <message>
        <source>Edit %1 in the Binary Selector</source>
        <translation>%1 in der Binärauswahl bearbeiten</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>Shift left circular</source>
        <translation>Nach links rotieren</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Nicht</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>Shift right circular</source>
        <translation>Nach rechts rotieren</translation>
    </message>
    <message>
        <source>View R in the Binary Selector</source>
        <translation>R in der Binärauswahl ansehen</translation>
    </message>
    <message>
        <source>Swap X and Y</source>
        <translation>X und Y tauschen</translation>
    </message>
    <message>
        <source>Send Result to X</source>
        <translation>Ergebnis nach X übernehmen</translation>
    </message>
    <message>
        <source>Send Result to Y</source>
        <translation>Ergebnis nach Y übernehmen</translation>
    </message>
    <message>
        <source>Register %1</source>
        <translation>Register %1</translation>
    </message>
    <message>
        <source>register %1</source>
        <translation>Register %1</translation>
    </message>
    <message>
        <source>%1, register %2</source>
        <translation>%1, Register %2</translation>
    </message>
    <message>
        <source>Register R</source>
        <translation>Register R</translation>
    </message>
    <message>
        <source>register R</source>
        <translation>Register R</translation>
    </message>
    <message>
        <source>R = X XOR Y</source>
        <translation>R = X XOR Y</translation>
    </message>
    <message>
        <source>R = X OR Y</source>
        <translation>R = X OR Y</translation>
    </message>
    <message>
        <source>R = X AND Y</source>
        <translation>R = X AND Y</translation>
    </message>
    <message>
        <source>R = X + Y</source>
        <translation>R = X + Y</translation>
    </message>
    <message>
        <source>R = X - Y</source>
        <translation>R = X - Y</translation>
    </message>
</context>
<context>
    <name>BinarySelectorDialog</name>
    <message>
        <source>You have not provided a valid binary number.</source>
        <translation>Sie haben keine gültige Binärzahl eingegeben.</translation>
    </message>
    <message>
        <source>Binary Selector</source>
        <translation>Binärauswahl</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Graphical</source>
        <translation>Grafisch</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Bit %1</source>
        <translation>Bit %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CalendarControls</name>
    <message>
        <source>e.g. %1</source>
        <translation>z. B. %1</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Base Converter</source>
        <translation>Zahlensysteme</translation>
    </message>
    <message>
        <source>Polar/Rectangular</source>
        <translation>Polar/Kartesisch</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Kleinstes gemeinsames Vielfaches</translation>
    </message>
    <message>
        <source>Greatest Common Factor</source>
        <translation>Größter gemeinsamer Teiler</translation>
    </message>
    <message>
        <source>Prime Factorization</source>
        <translation>Primfaktorzerlegung</translation>
    </message>
    <message>
        <source>Happy Numbers</source>
        <translation>Fröhliche Zahlen</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Occurence Counter</source>
        <translation>Vorkommen zählen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Cooking</source>
        <translation>Kochen</translation>
    </message>
    <message>
        <source>Reverse Character</source>
        <translation>Zeichen spiegeln</translation>
    </message>
    <message>
        <source>l33+ sp34k</source>
        <translation>l33+ sp34k</translation>
    </message>
    <message>
        <source>Number Substitution</source>
        <translation>Buchstaben als Zahlen</translation>
    </message>
    <message>
        <source>Pig Latin</source>
        <translation>Schweinelatein</translation>
    </message>
    <message>
        <source>Line Breaks</source>
        <translation>Zeilenumbrüche</translation>
    </message>
    <message>
        <source>Forum Code</source>
        <translation>Forumcode</translation>
    </message>
    <message>
        <source>HTML Colors</source>
        <translation>HTML-Farben</translation>
    </message>
    <message>
        <source>Key Codes</source>
        <translation>Tastencodes</translation>
    </message>
    <message>
        <source>ASCII Converter</source>
        <translation>ASCII-Umwandler</translation>
    </message>
    <message>
        <source>Binary Calculator</source>
        <translation>Binärrechner</translation>
    </message>
    <message>
        <source>Nesting Tool</source>
        <translation>Einrücken</translation>
    </message>
    <message>
        <source>Day of the week</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Day of the year</source>
        <translation>Tag des Jahres</translation>
    </message>
    <message>
        <source>Week Number</source>
        <translation>Kalenderwoche</translation>
    </message>
    <message>
        <source>Time between</source>
        <translation>Zeitspanne</translation>
    </message>
    <message>
        <source>Time until</source>
        <translation>Zeit bis</translation>
    </message>
    <message>
        <source>Checklists</source>
        <translation>Checklisten</translation>
    </message>
    <message>
        <source>Suggest A Tool</source>
        <translation>Werkzeug vorschlagen</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Mathematik</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Unit Conversions</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmierung</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>Checklist</name>
    <message>
        <source>%1 - Checklist</source>
        <translation>%1 - Checkliste</translation>
    </message>
    <message>
        <source>Your checklist &apos;%1&apos; has changed.  Do you want to save the changes?</source>
        <translation>Ihre Checkliste „%1“ wurde geändert.  Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>You have chosen to delete a task with sub-tasks.  Deleting this item will delete all underlying items.<byte value="xd"/>
<byte value="xd"/>
Do you wish to continue?</source>
        <translation>Sie möchten eine Aufgabe mit Unteraufgaben löschen.  Damit werden auch alle darunterliegenden Einträge gelöscht.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>This task cannot take sub-tasks: a checklist holds tasks at most %1 levels deep.</source>
        <translation>Diese Aufgabe kann keine Unteraufgaben aufnehmen: Eine Checkliste enthält Aufgaben höchstens %1 Ebenen tief.</translation>
    </message>
    <message>
        <source>No more tasks can be added to this checklist: its task numbers are used up.</source>
        <translation>Dieser Checkliste können keine Aufgaben mehr hinzugefügt werden: Ihre Aufgabennummern sind aufgebraucht.</translation>
    </message>
    <message>
        <source>Task Check List</source>
        <translation>Aufgaben-Checkliste</translation>
    </message>
    <message>
        <source>Only %1 of %2 tasks could be read from &apos;%3&apos;.  Saving replaces the whole file, and the tasks that could not be read will be lost.<byte value="xd"/>
<byte value="xd"/>
Do you want to replace it?</source>
        <translation>Nur %1 von %2 Aufgaben konnten aus „%3“ gelesen werden.  Speichern ersetzt die ganze Datei, und die Aufgaben, die nicht gelesen werden konnten, gehen verloren.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>The checklist was not saved.<byte value="xd"/>
<byte value="xd"/>
%1: %2</source>
        <translation>Die Checkliste wurde nicht gespeichert.<byte value="xd"/>
<byte value="xd"/>
%1: %2</translation>
    </message>
</context>
<context>
    <name>ChecklistFile</name>
    <message>
        <source>The file does not start with the number of its tasks.</source>
        <translation>Die Datei beginnt nicht mit der Anzahl ihrer Aufgaben.</translation>
    </message>
    <message>
        <source>The file holds no tasks.</source>
        <translation>Die Datei enthält keine Aufgaben.</translation>
    </message>
    <message>
        <source>The file ends after %1 of its %2 tasks.</source>
        <translation>Die Datei endet nach %1 ihrer %2 Aufgaben.</translation>
    </message>
    <message>
        <source>Task %1 of %2 is incomplete or damaged.</source>
        <translation>Aufgabe %1 von %2 ist unvollständig oder beschädigt.</translation>
    </message>
    <message>
        <source>Task %1 of %2 has no key.</source>
        <translation>Aufgabe %1 von %2 hat keinen Schlüssel.</translation>
    </message>
    <message>
        <source>Task %1 of %2 has the key %3 of an earlier task.</source>
        <translation>Aufgabe %1 von %2 hat den Schlüssel %3 einer früheren Aufgabe.</translation>
    </message>
    <message>
        <source>Task %1 of %2 has no parent, but the checklist already has its first task.</source>
        <translation>Aufgabe %1 von %2 hat keine übergeordnete Aufgabe, die Checkliste hat ihre erste Aufgabe aber schon.</translation>
    </message>
    <message>
        <source>Task %1 of %2 names the parent %3, which is not among the tasks before it.</source>
        <translation>Aufgabe %1 von %2 nennt die übergeordnete Aufgabe %3, die nicht unter den Aufgaben davor ist.</translation>
    </message>
    <message>
        <source>Task %1 of %2 lies more than %3 levels deep.</source>
        <translation>Aufgabe %1 von %2 liegt mehr als %3 Ebenen tief.</translation>
    </message>
    <message>
        <source>Task %1 of %2 has the key %3, too large a number.</source>
        <translation>Aufgabe %1 von %2 hat den Schlüssel %3, eine zu große Zahl.</translation>
    </message>
</context>
<context>
    <name>ChecklistFileDialog</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Task Check List (*.tcl)</source>
        <translation>Aufgaben-Checkliste (*.tcl)</translation>
    </message>
</context>
<context>
    <name>ChecklistWindow</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Item description</source>
        <translation>Beschreibung des Eintrags</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Beschreibung bearbeiten</translation>
    </message>
    <message>
        <source>Not done</source>
        <translation>Nicht erledigt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Partly done</source>
        <translation>Teilweise erledigt</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Space ticks the selected task off or on again; F2 edits its description</source>
        <translation>Die Leertaste hakt die gewählte Aufgabe ab oder wieder an; F2 bearbeitet ihre Beschreibung</translation>
    </message>
    <message>
        <source>Ctrl+X picks the selected task to be moved, Ctrl+V moves it under the selected task, Esc forgets it</source>
        <translation>Strg+X nimmt die gewählte Aufgabe zum Verschieben, Strg+V verschiebt sie unter die gewählte Aufgabe, Esc vergisst sie</translation>
    </message>
</context>
<context>
    <name>ClickLabel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kestrix: small everyday tools for writing, calculating and programming.
Qt&apos;s own options (-platform, -style, ...) work as in every Qt program,
and what follows --webEngineArgs goes to the web engine.
&apos;kestrix run --help&apos; explains how to run one tool without a window.</source>
        <translation>Kestrix: kleine Alltagswerkzeuge zum Schreiben, Rechnen und Programmieren.
Die Optionen von Qt (-platform, -style, ...) wirken wie in jedem Qt-Programm,
und was auf --webEngineArgs folgt, geht an die Web-Engine.
„kestrix run --help“ erklärt, wie ein Werkzeug ohne Fenster läuft.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version und endet.</translation>
    </message>
    <message>
        <source>Opens the tool with this caption in the tool tree once the layout
is restored (&quot;Temperature&quot;, &quot;Upper Case&quot;). May be repeated.</source>
        <translation>Öffnet das Werkzeug mit diesem (englischen) Namen aus
dem Werkzeugbaum, sobald das Layout wiederhergestellt ist
(„Temperature“, „Upper Case“). Mehrfach möglich.</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Siehe „%1 --help“.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
</context>
<context>
    <name>ComponentCalc</name>
    <message>
        <source>Polar to Rectangular</source>
        <translation>Polar nach kartesisch</translation>
    </message>
    <message>
        <source>Rectangular to Polar</source>
        <translation>Kartesisch nach polar</translation>
    </message>
    <message>
        <source>Calculate Y and R from X and A</source>
        <translation>Y und R aus X und A berechnen</translation>
    </message>
    <message>
        <source>Calculate Y and A from X and R</source>
        <translation>Y und A aus X und R berechnen</translation>
    </message>
    <message>
        <source>Calculate X and R from Y and A</source>
        <translation>X und R aus Y und A berechnen</translation>
    </message>
    <message>
        <source>Calculate X and A from Y and R</source>
        <translation>X und A aus Y und R berechnen</translation>
    </message>
</context>
<context>
    <name>ContentsFile</name>
    <message>
        <source>it is damaged at character %1</source>
        <translation>sie ist bei Zeichen %1 beschädigt</translation>
    </message>
    <message>
        <source>it is not a contents file</source>
        <translation>sie ist keine Inhaltsdatei</translation>
    </message>
    <message>
        <source>it was written in format %1, and this version reads format %2</source>
        <translation>sie wurde im Format %1 geschrieben, und diese Version liest das Format %2</translation>
    </message>
    <message>
        <source>it is damaged: its check sum does not match</source>
        <translation>sie ist beschädigt: Ihre Prüfsumme stimmt nicht</translation>
    </message>
    <message>
        <source>it belongs to another layout</source>
        <translation>sie gehört zu einem anderen Layout</translation>
    </message>
    <message>
        <source>it holds %1 windows and the layout %2</source>
        <translation>sie enthält %1 Fenster und das Layout %2</translation>
    </message>
    <message>
        <source>its window %1 is of another type than the layout&apos;s</source>
        <translation>ihr Fenster %1 ist von anderer Art als das des Layouts</translation>
    </message>
</context>
<context>
    <name>CookingUnits</name>
    <message>
        <source>cups</source>
        <translation>Tassen (US)</translation>
    </message>
    <message>
        <source>teaspoons</source>
        <translation>Teelöffel</translation>
    </message>
    <message>
        <source>tablespoons</source>
        <translation>Esslöffel</translation>
    </message>
    <message>
        <source>fluid ounces</source>
        <translation>Flüssigunzen</translation>
    </message>
    <message>
        <source>pints</source>
        <translation>Pints</translation>
    </message>
    <message>
        <source>quarts</source>
        <translation>Quarts</translation>
    </message>
    <message>
        <source>liters</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>gallons</source>
        <translation>Gallonen</translation>
    </message>
    <message>
        <source>drops</source>
        <translation>Tropfen</translation>
    </message>
    <message>
        <source>dash</source>
        <translation>Spritzer</translation>
    </message>
    <message>
        <source>pinch</source>
        <translation>Prisen</translation>
    </message>
    <message>
        <source>milliliters</source>
        <translation>Milliliter</translation>
    </message>
    <message>
        <source>deciliters</source>
        <translation>Deziliter</translation>
    </message>
    <message>
        <source>coffee spoons</source>
        <translation>Kaffeelöffel</translation>
    </message>
</context>
<context>
    <name>DateCalculatorWindow</name>
    <message>
        <source>Date Calculator</source>
        <translation>Datumsrechner</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>DayCounts</name>
    <message>
        <source>Day of the Week</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Day of the Year</source>
        <translation>Tag des Jahres</translation>
    </message>
    <message>
        <source>Time Until</source>
        <translation>Zeit bis</translation>
    </message>
    <message>
        <source>Week Number</source>
        <translation>Kalenderwoche</translation>
    </message>
</context>
<context>
    <name>DesktopLoader</name>
    <message>
        <source>The desktop program could not be loaded: %1</source>
        <translation>Das Desktop-Programm konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>%1 is not Kestrix&apos;s desktop module.</source>
        <translation>%1 ist nicht das Desktop-Modul von Kestrix.</translation>
    </message>
</context>
<context>
    <name>DistanceUnits</name>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>astronomical units</source>
        <translation>Astronomische Einheiten</translation>
    </message>
    <message>
        <source>parsecs</source>
        <translation>Parsec</translation>
    </message>
    <message>
        <source>light years</source>
        <translation>Lichtjahre</translation>
    </message>
    <message>
        <source>clicks</source>
        <translation>Klicks</translation>
    </message>
    <message>
        <source>cubit</source>
        <translation>Ellen</translation>
    </message>
    <message>
        <source>decimeters</source>
        <translation>Dezimeter</translation>
    </message>
    <message>
        <source>dekameters</source>
        <translation>Dekameter</translation>
    </message>
    <message>
        <source>fathoms</source>
        <translation>Faden</translation>
    </message>
    <message>
        <source>fingers</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>fists</source>
        <translation>Fäuste</translation>
    </message>
    <message>
        <source>football fields</source>
        <translation>Footballfelder</translation>
    </message>
    <message>
        <source>furlongs</source>
        <translation>Furlongs</translation>
    </message>
    <message>
        <source>hands</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>leagues</source>
        <translation>Leugen</translation>
    </message>
    <message>
        <source>microns</source>
        <translation>Mikrometer</translation>
    </message>
    <message>
        <source>rods</source>
        <translation>Rods</translation>
    </message>
    <message>
        <source>spans</source>
        <translation>Spannen</translation>
    </message>
    <message>
        <source>stadiums</source>
        <translation>Stadien</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>twips</source>
        <translation>Twips</translation>
    </message>
</context>
<context>
    <name>EmptyAreaHint</name>
    <message>
        <source>Double-click a tool on the left, or press Ctrl+K to find one</source>
        <translation>Doppelklicken Sie links auf ein Werkzeug, oder suchen Sie eines mit Strg+K</translation>
    </message>
</context>
<context>
    <name>EngineBrowser</name>
    <message>
        <source>The web engine&apos;s page process ended unexpectedly (exit code %1).</source>
        <translation>Der Seitenprozess der Web-Engine wurde unerwartet beendet (Exit-Code %1).</translation>
    </message>
</context>
<context>
    <name>HappyNumberWindow</name>
    <message>
        <source>Happy Number?</source>
        <translation>Fröhliche Zahl?</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Zahl:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>HtmlColorsWindow</name>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Named Colors</source>
        <translation>Benannte Farben</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>Farbname</translation>
    </message>
    <message>
        <source>Color Code</source>
        <translation>Farbcode</translation>
    </message>
    <message>
        <source>Color Decimal</source>
        <translation>Farbwert dezimal</translation>
    </message>
    <message>
        <source>Safe Colors</source>
        <translation>Websichere Farben</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Anteile</translation>
    </message>
    <message>
        <source>Red Component</source>
        <translation>Rotanteil</translation>
    </message>
    <message>
        <source>Green Component</source>
        <translation>Grünanteil</translation>
    </message>
    <message>
        <source>Blue Component</source>
        <translation>Blauanteil</translation>
    </message>
    <message>
        <source>Red Component: </source>
        <translation>Rotanteil: </translation>
    </message>
    <message>
        <source>Green Component: </source>
        <translation>Grünanteil: </translation>
    </message>
    <message>
        <source>Blue Component: </source>
        <translation>Blauanteil: </translation>
    </message>
    <message>
        <source>Enter named color.</source>
        <translation>Farbnamen eingeben.</translation>
    </message>
    <message>
        <source>Not a valid color name.</source>
        <translation>Kein gültiger Farbname.</translation>
    </message>
    <message>
        <source>Enter hexadecimal value.</source>
        <translation>Hexadezimalwert eingeben.</translation>
    </message>
    <message>
        <source>This is an invalid number.</source>
        <translation>Das ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>Enter decimal value.</source>
        <translation>Dezimalwert eingeben.</translation>
    </message>
    <message>
        <source>The arrow keys move from color to color; Enter or Space picks one.</source>
        <translation>Die Pfeiltasten gehen von Farbe zu Farbe; Eingabe oder Leertaste wählt eine.</translation>
    </message>
    <message>
        <source>Enter named color</source>
        <translation>Farbnamen eingeben</translation>
    </message>
    <message>
        <source>Enter hexadecimal value</source>
        <translation>Hexadezimalwert eingeben</translation>
    </message>
    <message>
        <source>Enter decimal value</source>
        <translation>Dezimalwert eingeben</translation>
    </message>
    <message>
        <source>Color pages</source>
        <translation>Farbseiten</translation>
    </message>
</context>
<context>
    <name>IntegerTools</name>
    <message>
        <source>Least Common Multiple</source>
        <translation>Kleinstes gem. Vielfaches</translation>
    </message>
    <message>
        <source>LCM:</source>
        <translation>kgV:</translation>
    </message>
    <message>
        <source>Greatest Common Factor</source>
        <translation>Größter gemeinsamer Teiler</translation>
    </message>
    <message>
        <source>GCF:</source>
        <translation>ggT:</translation>
    </message>
</context>
<context>
    <name>KeyCodeWindow</name>
    <message>
        <source>ASCII Key Codes</source>
        <translation>ASCII-Tastencodes</translation>
    </message>
    <message>
        <source>Key Code</source>
        <translation>Tastencode</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
</context>
<context>
    <name>LcmGcfWindow</name>
    <message>
        <source>First number:</source>
        <translation>Erste Zahl:</translation>
    </message>
    <message>
        <source>Second number:</source>
        <translation>Zweite Zahl:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Find a tool (Ctrl+K)</source>
        <translation>Suchen (Strg+K)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Layout speichern</translation>
    </message>
    <message>
        <source>Reload layout</source>
        <translation>Layout neu laden</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Visit the Kestrix Homepage</source>
        <translation>Kestrix-Homepage besuchen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Kestrix</translation>
    </message>
    <message>
        <source>The layout was not saved.

%1</source>
        <translation>Das Layout wurde nicht gespeichert.

%1</translation>
    </message>
    <message>
        <source>The windows&apos; contents were not saved.

%1</source>
        <translation>Die Inhalte der Fenster wurden nicht gespeichert.

%1</translation>
    </message>
    <message>
        <source>Not all windows were closed.  The layout cannot be reloaded.</source>
        <translation>Nicht alle Fenster wurden geschlossen.  Das Layout kann nicht neu geladen werden.</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Überlappend</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontal</source>
        <translation>&amp;Untereinander</translation>
    </message>
    <message>
        <source>Tile &amp;Vertical</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>Arrange &amp;Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>&amp;Alle schließen</translation>
    </message>
    <message>
        <source>No web browser could be started for the Kestrix home page. Its address is:

%1</source>
        <translation>Für die Kestrix-Homepage konnte kein Webbrowser gestartet werden. Ihre Adresse ist:

%1</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Enter or a double-click opens the selected tool</source>
        <translation>Eingabe oder ein Doppelklick öffnet das gewählte Werkzeug</translation>
    </message>
    <message>
        <source>Find a tool</source>
        <translation>Werkzeug suchen</translation>
    </message>
    <message>
        <source>The layout lists %1 windows more than Kestrix reopens at once (%2); they were left closed. &quot;Save Layout&quot; keeps only the windows that are open.</source>
        <translation>Das Layout nennt %1 Fenster mehr, als Kestrix auf einmal wieder öffnet (%2); sie blieben geschlossen. „Layout speichern“ behält nur die offenen Fenster.</translation>
    </message>
    <message>
        <source>The layout lists 1 window more than Kestrix reopens at once (%1); it was left closed. &quot;Save Layout&quot; keeps only the windows that are open.</source>
        <translation>Das Layout nennt 1 Fenster mehr, als Kestrix auf einmal wieder öffnet (%1); es blieb geschlossen. „Layout speichern“ behält nur die offenen Fenster.</translation>
    </message>
</context>
<context>
    <name>MassUnits</name>
    <message>
        <source>ounces</source>
        <translation>Unzen</translation>
    </message>
    <message>
        <source>pounds</source>
        <translation>Pfund (lb)</translation>
    </message>
    <message>
        <source>tons</source>
        <translation>amerikanische Tonnen</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>decigrams</source>
        <translation>Dezigramm</translation>
    </message>
    <message>
        <source>dekagrams</source>
        <translation>Dekagramm</translation>
    </message>
    <message>
        <source>drams</source>
        <translation>Drams</translation>
    </message>
    <message>
        <source>hundredweight</source>
        <translation>Hundredweight (US)</translation>
    </message>
    <message>
        <source>long tons</source>
        <translation>britische Tonnen</translation>
    </message>
    <message>
        <source>metric tons</source>
        <translation>Tonnen</translation>
    </message>
    <message>
        <source>troy ounces</source>
        <translation>Feinunzen</translation>
    </message>
    <message>
        <source>pennyweight</source>
        <translation>Pennyweight</translation>
    </message>
    <message>
        <source>metric pounds</source>
        <translation>metrische Pfund</translation>
    </message>
    <message>
        <source>troy pounds</source>
        <translation>Troy-Pfund</translation>
    </message>
    <message>
        <source>slugs</source>
        <translation>Slugs</translation>
    </message>
    <message>
        <source>stones</source>
        <translation>Stones</translation>
    </message>
</context>
<context>
    <name>NestingFile</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>Der Ordner %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
</context>
<context>
    <name>NestingWindow</name>
    <message>
        <source>There are no nesting definition files (*.txt) in the folder %1.</source>
        <translation>Im Ordner %1 gibt es keine Einrückungsdefinitionen (*.txt).</translation>
    </message>
    <message>
        <source>Error loading nesting file: </source>
        <translation>Fehler beim Laden der Einrückungsdefinition: </translation>
    </message>
    <message>
        <source>Nesting Tool</source>
        <translation>Einrücken</translation>
    </message>
    <message>
        <source>Nesting  type:</source>
        <translation>Art der Einrückung:</translation>
    </message>
    <message>
        <source>Enter text here:</source>
        <translation>Text hier eingeben:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
</context>
<context>
    <name>OccurrenceCounterWindow</name>
    <message>
        <source>Text Occurence Counter</source>
        <translation>Vorkommen im Text zählen</translation>
    </message>
    <message>
        <source>Enter text here:</source>
        <translation>Text hier eingeben:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Number of occurences</source>
        <translation>Anzahl der Vorkommen</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>No more occurences found.</source>
        <translation>Keine weiteren Vorkommen gefunden.</translation>
    </message>
</context>
<context>
    <name>PolarRectangularWindow</name>
    <message>
        <source>Component Calculator</source>
        <translation>Komponentenrechner</translation>
    </message>
    <message>
        <source>X Component</source>
        <translation>X-Komponente</translation>
    </message>
    <message>
        <source>Y Component</source>
        <translation>Y-Komponente</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Type p for pi, as in p/2</source>
        <translation>Tippen Sie p für Pi, wie in p/2</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Winkeleinheit</translation>
    </message>
    <message>
        <source>Switches the angle between radians, degrees and grads</source>
        <translation>Wechselt den Winkel zwischen Bogenmaß, Grad und Gon</translation>
    </message>
</context>
<context>
    <name>PrimeFactorsWindow</name>
    <message>
        <source>Prime Factors</source>
        <translation>Primfaktoren</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Zahl:</translation>
    </message>
    <message>
        <source>Prime Factors:</source>
        <translation>Primfaktoren:</translation>
    </message>
    <message>
        <source>Factorization:</source>
        <translation>Zerlegung:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
</context>
<context>
    <name>ReplaceWindow</name>
    <message>
        <source>Replace Text</source>
        <translation>Text ersetzen</translation>
    </message>
    <message>
        <source>Enter text here:</source>
        <translation>Text hier eingeben:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Move the result into the input</source>
        <translation>Ergebnis in die Eingabe übernehmen</translation>
    </message>
</context>
<context>
    <name>RunCommand</name>
    <message>
        <source>Several words make one %1, joined by blanks. Without any, the tool reads standard input and answers line by line, however long the input.</source>
        <translation>Mehrere Wörter ergeben einen Wert %1, durch Leerzeichen verbunden. Ohne Wörter liest das Werkzeug die Standardeingabe und antwortet Zeile für Zeile, wie lang die Eingabe auch ist.</translation>
    </message>
    <message>
        <source>Several words make one %1, joined by blanks. Without any, the tool reads all of standard input.</source>
        <translation>Mehrere Wörter ergeben einen Wert %1, durch Leerzeichen verbunden. Ohne Wörter liest das Werkzeug die ganze Standardeingabe.</translation>
    </message>
    <message>
        <source>Several words make one %1, joined by blanks. Without any, the tool reads standard input.</source>
        <translation>Mehrere Wörter ergeben einen Wert %1, durch Leerzeichen verbunden. Ohne Wörter liest das Werkzeug die Standardeingabe.</translation>
    </message>
    <message>
        <source>Without them the tool reads the %1s from standard input, one a line.</source>
        <translation>Ohne sie liest das Werkzeug die Werte %1 aus der Standardeingabe, einen je Zeile.</translation>
    </message>
    <message>
        <source>no command: %1</source>
        <translation>kein Befehl: %1</translation>
    </message>
    <message>
        <source>Usage: kestrix run TOOL [VALUE...] [OPTIONS]
       kestrix run --list
       kestrix run TOOL --help

</source>
        <translation>Aufruf: kestrix run TOOL [VALUE...] [OPTIONS]
        kestrix run --list
        kestrix run TOOL --help

</translation>
    </message>
    <message>
        <source>Runs one tool without any window and prints its result, each result on a line of its own, exactly as the tool&apos;s window shows it for the same input.</source>
        <translation>Führt ein Werkzeug ohne Fenster aus und gibt sein Ergebnis aus, jedes Ergebnis in einer eigenen Zeile, genau so, wie das Fenster des Werkzeugs es für dieselbe Eingabe zeigt.</translation>
    </message>
    <message>
        <source>The tool&apos;s caption in the tool tree or of its window, without regard to case, accents or spaces; any unique beginning of one will do (&quot;upper&quot;, &quot;temp&quot;, &quot;prime&quot;).</source>
        <translation>Der englische Name des Werkzeugs im Werkzeugbaum oder seines Fensters, ohne Rücksicht auf Groß- und Kleinschreibung, Akzente oder Leerzeichen; jeder eindeutige Anfang eines Namens genügt („upper“, „temp“, „prime“).</translation>
    </message>
    <message>
        <source>The tool&apos;s input. Without any, the tool reads standard input.</source>
        <translation>Die Eingabe des Werkzeugs. Ohne sie liest das Werkzeug die Standardeingabe.</translation>
    </message>
    <message>
        <source>Reads and writes numbers and dates, and maps case, by the rules of this locale (de_DE, fr, C) in place of the environment&apos;s.</source>
        <translation>Liest und schreibt Zahlen und Datumsangaben und wandelt Groß- und Kleinschreibung nach den Regeln dieses Gebietsschemas (de_DE, fr, C) statt nach denen der Umgebung.</translation>
    </message>
    <message>
        <source>Lists every tool with its values and options.</source>
        <translation>Listet alle Werkzeuge mit ihren Werten und Optionen auf.</translation>
    </message>
    <message>
        <source>Explains one tool, with an example.</source>
        <translation>Erklärt ein Werkzeug mit einem Beispiel.</translation>
    </message>
    <message>
        <source>Exit status: 0 with a result; 1 when the tool gives no result for the input (its window&apos;s message, if it shows one, goes to standard error); 2 for a usage error.</source>
        <translation>Exit-Status: 0 mit einem Ergebnis; 1, wenn das Werkzeug für die Eingabe kein Ergebnis liefert (die Meldung seines Fensters, falls es eine zeigt, geht an die Standardfehlerausgabe); 2 bei einem Aufruffehler.</translation>
    </message>
    <message>
        <source>Every tool of the tool tree (&quot;kestrix run TOOL --help&quot; explains one):
</source>
        <translation>Alle Werkzeuge des Werkzeugbaums („kestrix run TOOL --help“ erklärt eines):
</translation>
    </message>
    <message>
        <source>window &quot;%1&quot;</source>
        <translation>Fenster „%1“</translation>
    </message>
    <message>
        <source>This tool has no command: %1</source>
        <translation>Dieses Werkzeug hat keinen Befehl: %1</translation>
    </message>
    <message>
        <source>Usage: %1 %2 %3</source>
        <translation>Aufruf: %1 %2 %3</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>One of: %1.</source>
        <translation>Eines von: %1.</translation>
    </message>
    <message>
        <source>When not given: %1.</source>
        <translation>Ohne Angabe: %1.</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <translation>Siehe „%1“.</translation>
    </message>
    <message>
        <source>The result could not be written: %1</source>
        <translation>Das Ergebnis konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1 has no option &apos;--%2&apos;.</source>
        <translation>%1 hat keine Option „--%2“.</translation>
    </message>
    <message>
        <source>The option &apos;--%1&apos; takes no value.</source>
        <translation>Die Option „--%1“ nimmt keinen Wert.</translation>
    </message>
    <message>
        <source>The option &apos;--%1&apos; needs a value.</source>
        <translation>Die Option „--%1“ braucht einen Wert.</translation>
    </message>
    <message>
        <source>No locale is called &apos;%1&apos;.</source>
        <translation>Kein Gebietsschema heißt „%1“.</translation>
    </message>
    <message>
        <source>%1 has no command: %2</source>
        <translation>%1 hat keinen Befehl: %2</translation>
    </message>
    <message>
        <source>%1 takes no values, only options.</source>
        <translation>%1 nimmt keine Werte, nur Optionen.</translation>
    </message>
    <message>
        <source>The input could not be read or the result written: %1</source>
        <translation>Die Eingabe konnte nicht gelesen oder das Ergebnis nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>No result for this input.</source>
        <translation>Kein Ergebnis für diese Eingabe.</translation>
    </message>
    <message>
        <source>The input could not be read: %1</source>
        <translation>Die Eingabe konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 takes %2 values (arguments, or lines of standard input), not %3.</source>
        <translation>%1 nimmt %2 Werte (Argumente oder Zeilen der Standardeingabe), nicht %3.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos; before the tool&apos;s name.</source>
        <translation>Unbekannte Option „%1“ vor dem Namen des Werkzeugs.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could be: %2.</source>
        <translation>„%1“ könnte sein: %2.</translation>
    </message>
    <message>
        <source>No tool is called &apos;%1&apos;.</source>
        <translation>Kein Werkzeug heißt „%1“.</translation>
    </message>
    <message>
        <source>Name a tool.</source>
        <translation>Nennen Sie ein Werkzeug.</translation>
    </message>
</context>
<context>
    <name>SendTo</name>
    <message>
        <source>Nothing to send</source>
        <translation>Nichts zu senden</translation>
    </message>
    <message>
        <source>Send to another tool</source>
        <translation>An ein anderes Werkzeug senden</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Senden an</translation>
    </message>
</context>
<context>
    <name>SpeedUnits</name>
    <message>
        <source>meters/second</source>
        <translation>Meter/Sekunde</translation>
    </message>
    <message>
        <source>kilometers/second</source>
        <translation>Kilometer/Sekunde</translation>
    </message>
    <message>
        <source>kilometers/hour</source>
        <translation>Kilometer/Stunde</translation>
    </message>
    <message>
        <source>feet/second</source>
        <translation>Fuß/Sekunde</translation>
    </message>
    <message>
        <source>miles/second</source>
        <translation>Meilen/Sekunde</translation>
    </message>
    <message>
        <source>miles/hour</source>
        <translation>Meilen/Stunde</translation>
    </message>
    <message>
        <source>inches/second</source>
        <translation>Zoll/Sekunde</translation>
    </message>
    <message>
        <source>centimeters/second</source>
        <translation>Zentimeter/Sekunde</translation>
    </message>
    <message>
        <source>benz</source>
        <translation>Benz</translation>
    </message>
    <message>
        <source>feet/hour</source>
        <translation>Fuß/Stunde</translation>
    </message>
    <message>
        <source>furlongs/hour</source>
        <translation>Furlongs/Stunde</translation>
    </message>
    <message>
        <source>kilometers/day</source>
        <translation>Kilometer/Tag</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>leagues/hour</source>
        <translation>Leugen/Stunde</translation>
    </message>
    <message>
        <source>mach</source>
        <translation>Mach</translation>
    </message>
    <message>
        <source>nautical miles/hour</source>
        <translation>Seemeilen/Stunde</translation>
    </message>
    <message>
        <source>speed of light (in air)</source>
        <translation>Lichtgeschwindigkeit (in Luft)</translation>
    </message>
    <message>
        <source>speed of light (in vacuum)</source>
        <translation>Lichtgeschwindigkeit (im Vakuum)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>No tool is called &apos;%1&apos;.</source>
        <translation>Kein Werkzeug heißt „%1“.</translation>
    </message>
</context>
<context>
    <name>SuggestPage</name>
    <message>
        <source>%1 not found</source>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message>
        <source>Suggest a tool</source>
        <translation>Werkzeug vorschlagen</translation>
    </message>
    <message>
        <source>The page that comes with Kestrix, &lt;b&gt;%1&lt;/b&gt;, was not found in %2.</source>
        <translation>Die Seite, die mit Kestrix kommt, &lt;b&gt;%1&lt;/b&gt;, wurde in %2 nicht gefunden.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Go&lt;/b&gt; to open the suggestion page on the web.</source>
        <translation>Klicken Sie auf &lt;b&gt;Los&lt;/b&gt;, um die Vorschlagsseite im Web zu öffnen.</translation>
    </message>
</context>
<context>
    <name>SuggestWindow</name>
    <message>
        <source>Suggest A Tool</source>
        <translation>Werkzeug vorschlagen</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>The suggestion page cannot be shown: the web engine stopped working.

%1</source>
        <translation>Die Vorschlagsseite kann nicht angezeigt werden: Die Web-Engine arbeitet nicht mehr.

%1</translation>
    </message>
    <message>
        <source>The suggestion page cannot be shown here, because the web part of Kestrix could not be loaded.

%1</source>
        <translation>Die Vorschlagsseite kann hier nicht angezeigt werden, weil der Web-Teil von Kestrix nicht geladen werden konnte.

%1</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the site.  Please be sure you are connected to the internet.</source>
        <translation>Beim Verbinden mit der Website ist ein Fehler aufgetreten.  Bitte prüfen Sie, ob Sie mit dem Internet verbunden sind.</translation>
    </message>
</context>
<context>
    <name>TemperatureUnits</name>
    <message>
        <source>celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>kelvin</source>
        <translation>Kelvin</translation>
    </message>
</context>
<context>
    <name>TextConversion</name>
    <message>
        <source>Convert to plain text</source>
        <translation>In Klartext umwandeln</translation>
    </message>
    <message>
        <source>Convert to Upper Case</source>
        <translation>In Großbuchstaben umwandeln</translation>
    </message>
    <message>
        <source>Convert to Lower Case</source>
        <translation>In Kleinbuchstaben umwandeln</translation>
    </message>
    <message>
        <source>Reverse Text</source>
        <translation>Text umkehren</translation>
    </message>
    <message>
        <source>Text Statistics</source>
        <translation>Textstatistik</translation>
    </message>
    <message>
        <source>Reversed Character Code</source>
        <translation>Gespiegelte Buchstaben</translation>
    </message>
    <message>
        <source>l33+ sp34k Converter</source>
        <translation>l33+ sp34k umwandeln</translation>
    </message>
    <message>
        <source>Number Substitution Code</source>
        <translation>Buchstaben als Zahlen</translation>
    </message>
    <message>
        <source>Pig Latin</source>
        <translation>Schweinelatein</translation>
    </message>
    <message>
        <source>HTML Line Breaks</source>
        <translation>HTML-Zeilenumbrüche</translation>
    </message>
    <message>
        <source>ASCII Converter</source>
        <translation>ASCII-Umwandler</translation>
    </message>
    <message>
        <source>Forum Code</source>
        <translation>Forumcode</translation>
    </message>
    <message>
        <source>Convert Forum Code to HTML</source>
        <translation>Forumcode in HTML umwandeln</translation>
    </message>
    <message>
        <source>Text will be truncated to 10,000 characters.</source>
        <translation>Der Text wird auf 10.000 Zeichen gekürzt.</translation>
    </message>
    <message>
        <source>Text will be truncated to 10000 characters.</source>
        <translation>Der Text wird auf 10000 Zeichen gekürzt.</translation>
    </message>
</context>
<context>
    <name>TextConversionWindow</name>
    <message>
        <source>Enter text here:</source>
        <translation>Text hier eingeben:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine normale Datei</translation>
    </message>
    <message>
        <source>A symbolic link</source>
        <translation>Eine symbolische Verknüpfung</translation>
    </message>
</context>
<context>
    <name>TimeBetweenWindow</name>
    <message>
        <source>Time Between</source>
        <translation>Zeitspanne</translation>
    </message>
    <message>
        <source>First Date</source>
        <translation>Erstes Datum</translation>
    </message>
    <message>
        <source>Second Date</source>
        <translation>Zweites Datum</translation>
    </message>
</context>
<context>
    <name>TimeUnits</name>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>fortnights</source>
        <translation>Doppelwochen</translation>
    </message>
    <message>
        <source>quarters</source>
        <translation>Quartale</translation>
    </message>
    <message>
        <source>decades</source>
        <translation>Jahrzehnte</translation>
    </message>
    <message>
        <source>centuries</source>
        <translation>Jahrhunderte</translation>
    </message>
    <message>
        <source>millenia</source>
        <translation>Jahrtausende</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <source>The day of the week of a date, in the language of the locale. A date is written as the locale writes it, with a numeric or named month, or year first (2004-01-03), and may carry a time of day.</source>
        <translation>Der Wochentag eines Datums, in der Sprache des Gebietsschemas. Ein Datum wird geschrieben, wie das Gebietsschema es schreibt, mit dem Monat als Zahl oder Name oder mit dem Jahr zuerst (2004-01-03), und darf eine Uhrzeit tragen.</translation>
    </message>
    <message>
        <source>The day of the year of a date (1 for January 1); a time of day adds its fraction of a day.</source>
        <translation>Der Tag des Jahres eines Datums (1 für den 1. Januar); eine Uhrzeit fügt ihren Bruchteil eines Tages hinzu.</translation>
    </message>
    <message>
        <source>The time from now until a moment, in days, hours, minutes and seconds (negative for a moment past); none beyond 32767 days.</source>
        <translation>Die Zeit von jetzt bis zu einem Zeitpunkt, in Tagen, Stunden, Minuten und Sekunden (negativ für einen vergangenen Zeitpunkt); keine über 32767 Tage hinaus.</translation>
    </message>
    <message>
        <source>The week of the year of a date: weeks run Sunday to Saturday, and week 1 holds January 1.</source>
        <translation>Die Woche des Jahres eines Datums: Wochen laufen von Sonntag bis Samstag, und Woche 1 enthält den 1. Januar.</translation>
    </message>
    <message>
        <source>The time from the first moment to the second, in days, hours, minutes and seconds (negative when the second comes first).</source>
        <translation>Die Zeit vom ersten Zeitpunkt bis zum zweiten, in Tagen, Stunden, Minuten und Sekunden (negativ, wenn der zweite zuerst kommt).</translation>
    </message>
    <message>
        <source>it edits checklists in a window.</source>
        <translation>es bearbeitet Checklisten in einem Fenster.</translation>
    </message>
    <message>
        <source>it shows the maker&apos;s page for suggesting a tool.</source>
        <translation>es zeigt die Seite des Herstellers, auf der man ein Werkzeug vorschlagen kann.</translation>
    </message>
    <message>
        <source>No unit is called &apos;%1&apos;. The units are: %2.</source>
        <translation>Keine Einheit heißt „%1“. Die Einheiten sind: %2.</translation>
    </message>
    <message>
        <source>The unit of the value.</source>
        <translation>Die Einheit des Werts.</translation>
    </message>
    <message>
        <source>The unit to convert to.</source>
        <translation>Die Einheit, in die umgerechnet wird.</translation>
    </message>
    <message>
        <source>The angle unit is one of %1, not &apos;%2&apos;.</source>
        <translation>Die Winkeleinheit ist eine von %1, nicht „%2“.</translation>
    </message>
    <message>
        <source>Give two of --x, --y, --angle and --radius.</source>
        <translation>Geben Sie zwei von --x, --y, --angle und --radius an.</translation>
    </message>
    <message>
        <source>The X component.</source>
        <translation>Die X-Komponente.</translation>
    </message>
    <message>
        <source>The Y component.</source>
        <translation>Die Y-Komponente.</translation>
    </message>
    <message>
        <source>The angle, in the unit of --unit (radians may be multiples of pi: p/4, 3p/2).</source>
        <translation>Der Winkel, in der Einheit von --unit (Bogenmaß darf ein Vielfaches von Pi sein: p/4, 3p/2).</translation>
    </message>
    <message>
        <source>The radius.</source>
        <translation>Der Radius.</translation>
    </message>
    <message>
        <source>The unit of the angle.</source>
        <translation>Die Einheit des Winkels.</translation>
    </message>
    <message>
        <source>The two of X, Y, angle and radius that are not given, from the two that are; each result on its own line, in the order X, Y, angle, radius.</source>
        <translation>Die zwei von X, Y, Winkel und Radius, die nicht angegeben sind, aus den zwei angegebenen; jedes Ergebnis in einer eigenen Zeile, in der Reihenfolge X, Y, Winkel, Radius.</translation>
    </message>
    <message>
        <source>A base is a number from %1 to %2, not &apos;%3&apos;.</source>
        <translation>Eine Basis ist eine Zahl von %1 bis %2, nicht „%3“.</translation>
    </message>
    <message>
        <source>The base the number is written in, 2 to 36.</source>
        <translation>Die Basis, in der die Zahl geschrieben ist, 2 bis 36.</translation>
    </message>
    <message>
        <source>The base to write it in, 2 to 36.</source>
        <translation>Die Basis, in der sie geschrieben werden soll, 2 bis 36.</translation>
    </message>
    <message>
        <source>A whole number from 1 to 2147483647 written in another base; digits above 9 are the letters A to Z, in either case.</source>
        <translation>Eine ganze Zahl von 1 bis 2147483647, in einer anderen Basis geschrieben; Ziffern über 9 sind die Buchstaben A bis Z, groß oder klein.</translation>
    </message>
    <message>
        <source>The value converted from one unit to another, with at most 7 significant digits.</source>
        <translation>Der Wert, von einer Einheit in eine andere umgerechnet, mit höchstens 7 signifikanten Stellen.</translation>
    </message>
    <message>
        <source>The angle converted from one unit to another, with at most 7 significant digits. Radians may be given as multiples of pi: p/2, 3p/4, 2p.</source>
        <translation>Der Winkel, von einer Einheit in eine andere umgerechnet, mit höchstens 7 signifikanten Stellen. Bogenmaß darf als Vielfaches von Pi angegeben werden: p/2, 3p/4, 2p.</translation>
    </message>
    <message>
        <source>The least common multiple of two whole numbers; none when it passes 2147483647.</source>
        <translation>Das kleinste gemeinsame Vielfache zweier ganzer Zahlen; keines, wenn es 2147483647 übersteigt.</translation>
    </message>
    <message>
        <source>The greatest common factor of two whole numbers (0 when one of them is 0 or below).</source>
        <translation>Der größte gemeinsame Teiler zweier ganzer Zahlen (0, wenn eine von ihnen 0 oder kleiner ist).</translation>
    </message>
    <message>
        <source>The temperature converted from one unit to another, with at most 7 significant digits.</source>
        <translation>Die Temperatur, von einer Einheit in eine andere umgerechnet, mit höchstens 7 signifikanten Stellen.</translation>
    </message>
    <message>
        <source>The distinct prime factors of a whole number from 2 to 2147483647, then its factorization with exponents, each on its own line.</source>
        <translation>Die verschiedenen Primfaktoren einer ganzen Zahl von 2 bis 2147483647, dann ihre Zerlegung mit Exponenten, jedes in einer eigenen Zeile.</translation>
    </message>
    <message>
        <source>Whether the digits of the number, squared and summed over and over, reach 1 (happy) or the cycle through 4, and in how many steps. The digits are taken as typed.</source>
        <translation>Ob die Ziffern der Zahl, immer wieder quadriert und summiert, 1 erreichen (fröhlich) oder den Zyklus durch 4, und in wie vielen Schritten. Die Ziffern werden genommen, wie sie getippt sind.</translation>
    </message>
    <message>
        <source>Give one colour: a name, --hex, --decimal or --rgb.</source>
        <translation>Geben Sie eine Farbe an: einen Namen, --hex, --decimal oder --rgb.</translation>
    </message>
    <message>
        <source>The page is one of %1, not &apos;%2&apos;.</source>
        <translation>Die Seite ist eine von %1, nicht „%2“.</translation>
    </message>
    <message>
        <source>--rgb takes red, green and blue, each 0 to 255: 100,149,237.</source>
        <translation>--rgb nimmt Rot, Grün und Blau, jeweils 0 bis 255: 100,149,237.</translation>
    </message>
    <message>
        <source>A colour code in hexadecimal (FF8000), in place of a name.</source>
        <translation>Ein Farbcode hexadezimal (FF8000), anstelle eines Namens.</translation>
    </message>
    <message>
        <source>A colour value in decimal (16744448), in place of a name.</source>
        <translation>Ein Farbwert dezimal (16744448), anstelle eines Namens.</translation>
    </message>
    <message>
        <source>Red, green and blue, each 0 to 255, in place of a name.</source>
        <translation>Rot, Grün und Blau, jeweils 0 bis 255, anstelle eines Namens.</translation>
    </message>
    <message>
        <source>What to show: the named colour (name, code, decimal), the nearest safe colour (code, decimal), the exact colour (code, decimal) or all three; the named colour for a name, the exact one otherwise.</source>
        <translation>Was gezeigt wird: die benannte Farbe (Name, Code, dezimal), die nächste websichere Farbe (Code, dezimal), die genaue Farbe (Code, dezimal) oder alle drei; die benannte Farbe für einen Namen, sonst die genaue.</translation>
    </message>
    <message>
        <source>A colour by its name (without regard to case), code, value or components, and the nearest named and safe colours, as the pages of the colour window show them.</source>
        <translation>Eine Farbe nach Name (ohne Rücksicht auf Groß- und Kleinschreibung), Code, Wert oder Anteilen, und die nächsten benannten und websicheren Farben, wie die Seiten des Farbfensters sie zeigen.</translation>
    </message>
    <message>
        <source>Name the operation with --op: %1.</source>
        <translation>Nennen Sie die Operation mit --op: %1.</translation>
    </message>
    <message>
        <source>No operation is called &apos;%1&apos;. The operations are: %2.</source>
        <translation>Keine Operation heißt „%1“. Die Operationen sind: %2.</translation>
    </message>
    <message>
        <source>Register X: up to 16 binary digits.</source>
        <translation>Register X: bis zu 16 Binärziffern.</translation>
    </message>
    <message>
        <source>Register Y: up to 16 binary digits.</source>
        <translation>Register Y: bis zu 16 Binärziffern.</translation>
    </message>
    <message>
        <source>and, or, xor, add (X+Y) and sub (X-Y) give the result register; the shifts sl and sr, the rotations slc and src and not give X after the operation.</source>
        <translation>and, or, xor, add (X+Y) und sub (X-Y) liefern das Ergebnisregister; die Verschiebungen sl und sr, die Rotationen slc und src und not liefern X nach der Operation.</translation>
    </message>
    <message>
        <source>One operation of the 16-bit binary calculator, unsigned; a sum with carry has 17 digits.</source>
        <translation>Eine Operation des 16-Bit-Binärrechners, ohne Vorzeichen; eine Summe mit Übertrag hat 17 Stellen.</translation>
    </message>
    <message>
        <source>it shows the codes of the keys pressed in its window.</source>
        <translation>es zeigt die Codes der Tasten, die in seinem Fenster gedrückt werden.</translation>
    </message>
    <message>
        <source>Converts l33t writing back to plain text.</source>
        <translation>Wandelt l33t-Schrift zurück in Klartext.</translation>
    </message>
    <message>
        <source>Converts numbers back to capital letters.</source>
        <translation>Wandelt Zahlen zurück in Großbuchstaben.</translation>
    </message>
    <message>
        <source>Turns every &lt;br&gt; into a line break.</source>
        <translation>Macht aus jedem &lt;br&gt; einen Zeilenumbruch.</translation>
    </message>
    <message>
        <source>Turns codes separated by blanks back into characters.</source>
        <translation>Wandelt durch Leerzeichen getrennte Codes zurück in Zeichen.</translation>
    </message>
    <message>
        <source>Converts forum code to HTML.</source>
        <translation>Wandelt Forumcode in HTML.</translation>
    </message>
    <message>
        <source>The text to look for (upper and lower case differ).</source>
        <translation>Der zu suchende Text (Groß- und Kleinschreibung unterscheiden sich).</translation>
    </message>
    <message>
        <source>What takes its place (nothing: it is deleted).</source>
        <translation>Was an seine Stelle tritt (nichts: er wird gelöscht).</translation>
    </message>
    <message>
        <source>The text with every occurrence of the search text replaced, from left to right; inserted text is never searched again.</source>
        <translation>Der Text, in dem jedes Vorkommen des Suchtexts von links nach rechts ersetzt ist; eingefügter Text wird nie erneut durchsucht.</translation>
    </message>
    <message>
        <source>The text to count, without regard to case.</source>
        <translation>Der zu zählende Text, ohne Rücksicht auf Groß- und Kleinschreibung.</translation>
    </message>
    <message>
        <source>How often the search text occurs in the text, without regard to case; overlapping occurrences all count. More than 32767 occurrences give no count.</source>
        <translation>Wie oft der Suchtext im Text vorkommt, ohne Rücksicht auf Groß- und Kleinschreibung; überlappende Vorkommen zählen alle. Mehr als 32767 Vorkommen ergeben keine Zahl.</translation>
    </message>
    <message>
        <source>No nesting type is called &apos;%1&apos;. The types are: %2.</source>
        <translation>Keine Einrückungsart heißt „%1“. Die Arten sind: %2.</translation>
    </message>
    <message>
        <source>The nesting type (a definition file in the folder &quot;nesting&quot; beside the program); the first of the list when not given.</source>
        <translation>Die Einrückungsart (eine Definitionsdatei im Ordner „nesting“ neben dem Programm); ohne Angabe die erste der Liste.</translation>
    </message>
    <message>
        <source>The lines of the source text that the nesting type&apos;s definition recognises, in lower case, broken before the keywords that begin a line of their own and indented three spaces a level.</source>
        <translation>Die Zeilen des Quelltexts, die die Definition der Einrückungsart erkennt, in Kleinbuchstaben, vor den Schlüsselwörtern umbrochen, die eine eigene Zeile beginnen, und je Ebene um drei Leerzeichen eingerückt.</translation>
    </message>
    <message>
        <source>The text in upper case, by the case rules of the locale.</source>
        <translation>Der Text in Großbuchstaben, nach den Regeln des Gebietsschemas.</translation>
    </message>
    <message>
        <source>The text in lower case, by the case rules of the locale.</source>
        <translation>Der Text in Kleinbuchstaben, nach den Regeln des Gebietsschemas.</translation>
    </message>
    <message>
        <source>The characters in reverse order, line breaks kept. Only the first 10,000 characters are reversed.</source>
        <translation>Die Zeichen in umgekehrter Reihenfolge, Zeilenumbrüche bleiben erhalten. Nur die ersten 10.000 Zeichen werden umgekehrt.</translation>
    </message>
    <message>
        <source>The length of the text with and without spaces, its words and its paragraphs.</source>
        <translation>Die Länge des Texts mit und ohne Leerzeichen, seine Wörter und seine Absätze.</translation>
    </message>
    <message>
        <source>Each letter mirrored in the alphabet (a and z change places). Only the first 10,000 characters are converted.</source>
        <translation>Jeder Buchstabe im Alphabet gespiegelt (a und z tauschen die Plätze). Nur die ersten 10.000 Zeichen werden umgewandelt.</translation>
    </message>
    <message>
        <source>The text in l33t writing, or back to plain text. The letters a and t take one of two forms at random, the same each run. Only the first 10,000 characters are converted.</source>
        <translation>Der Text in l33t-Schrift oder zurück in Klartext. Die Buchstaben a und t nehmen zufällig eine von zwei Formen an, bei jedem Lauf dieselbe. Nur die ersten 10.000 Zeichen werden umgewandelt.</translation>
    </message>
    <message>
        <source>Each letter as its place in the alphabet, or back. Only the first 10000 characters are converted.</source>
        <translation>Jeder Buchstabe als seine Stelle im Alphabet, oder zurück. Nur die ersten 10000 Zeichen werden umgewandelt.</translation>
    </message>
    <message>
        <source>The text in pig latin. Only the first 10,000 characters are converted.</source>
        <translation>Der Text in Schweinelatein. Nur die ersten 10.000 Zeichen werden umgewandelt.</translation>
    </message>
    <message>
        <source>Every line break as &lt;br&gt;, or back.</source>
        <translation>Jeder Zeilenumbruch als &lt;br&gt;, oder zurück.</translation>
    </message>
    <message>
        <source>The code of each character (Windows-1252), each followed by a blank, or back. Only the first 10,000 characters are converted.</source>
        <translation>Der Code jedes Zeichens (Windows-1252), jeweils gefolgt von einem Leerzeichen, oder zurück. Nur die ersten 10.000 Zeichen werden umgewandelt.</translation>
    </message>
    <message>
        <source>HTML (paragraphs, breaks, the tags i, b, u and s) as forum code, or forum code as HTML.</source>
        <translation>HTML (Absätze, Umbrüche, die Tags i, b, u und s) als Forumcode, oder Forumcode als HTML.</translation>
    </message>
</context>
<context>
    <name>ToolOfferList</name>
    <message>
        <source>Tools for the value</source>
        <translation>Werkzeuge für den Wert</translation>
    </message>
    <message>
        <source>Paste: %1 → %2</source>
        <translation>Einfügen: %1 → %2</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
</context>
<context>
    <name>ToolOffers</name>
    <message>
        <source>base %1 to base 10</source>
        <translation>Basis %1 in Basis 10</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from one date to another</comment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from one unit to another</comment>
        <translation>%1 in %2</translation>
    </message>
</context>
<context>
    <name>ToolUi</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>UnitConversion</name>
    <message>
        <source>Speed Converter</source>
        <translation>Geschwindigkeit umrechnen</translation>
    </message>
    <message>
        <source>Distance Converter</source>
        <translation>Entfernung umrechnen</translation>
    </message>
    <message>
        <source>Mass Converter</source>
        <translation>Masse umrechnen</translation>
    </message>
    <message>
        <source>Time Converter</source>
        <translation>Zeit umrechnen</translation>
    </message>
    <message>
        <source>Angle Converter</source>
        <translation>Winkel umrechnen</translation>
    </message>
    <message>
        <source>Cooking Measurements</source>
        <translation>Küchenmaße</translation>
    </message>
    <message>
        <source>Volume Converter</source>
        <translation>Volumen umrechnen</translation>
    </message>
    <message>
        <source>Temperature Converter</source>
        <translation>Temperatur umrechnen</translation>
    </message>
</context>
<context>
    <name>UnitConverterWindow</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Show full list of units</source>
        <translation>Alle Einheiten zeigen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>From unit</source>
        <translation>Von Einheit</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>To unit</source>
        <translation>In Einheit</translation>
    </message>
    <message>
        <source>Type p for pi, as in p/2</source>
        <translation>Tippen Sie p für Pi, wie in p/2</translation>
    </message>
</context>
<context>
    <name>UserLayout</name>
    <message>
        <source>The windows open empty: %1: %2</source>
        <translation>Die Fenster öffnen sich leer: %1: %2</translation>
    </message>
</context>
<context>
    <name>VolumeUnits</name>
    <message>
        <source>liters</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>centiliters</source>
        <translation>Zentiliter</translation>
    </message>
    <message>
        <source>cups</source>
        <translation>Tassen (US)</translation>
    </message>
    <message>
        <source>milliliters</source>
        <translation>Milliliter</translation>
    </message>
    <message>
        <source>ounces</source>
        <translation>Flüssigunzen</translation>
    </message>
    <message>
        <source>cubic centimeters</source>
        <translation>Kubikzentimeter</translation>
    </message>
    <message>
        <source>cubic feet</source>
        <translation>Kubikfuß</translation>
    </message>
    <message>
        <source>cubic inches</source>
        <translation>Kubikzoll</translation>
    </message>
    <message>
        <source>cubic meters</source>
        <translation>Kubikmeter</translation>
    </message>
    <message>
        <source>cubic yards</source>
        <translation>Kubikyards</translation>
    </message>
    <message>
        <source>metric cups</source>
        <translation>metrische Tassen</translation>
    </message>
    <message>
        <source>deciliters</source>
        <translation>Deziliter</translation>
    </message>
    <message>
        <source>dekaliters</source>
        <translation>Dekaliter</translation>
    </message>
    <message>
        <source>gallons (dry)</source>
        <translation>Gallonen (trocken)</translation>
    </message>
    <message>
        <source>gallons (liquid)</source>
        <translation>Gallonen (flüssig)</translation>
    </message>
    <message>
        <source>pecks</source>
        <translation>Pecks</translation>
    </message>
    <message>
        <source>pints (dry)</source>
        <translation>Pints (trocken)</translation>
    </message>
    <message>
        <source>pints (liquid)</source>
        <translation>Pints (flüssig)</translation>
    </message>
    <message>
        <source>quarts (dry)</source>
        <translation>Quarts (trocken)</translation>
    </message>
    <message>
        <source>quarts (liquid)</source>
        <translation>Quarts (flüssig)</translation>
    </message>
    <message>
        <source>cords</source>
        <translation>Cords</translation>
    </message>
    <message>
        <source>cubic decimeters</source>
        <translation>Kubikdezimeter</translation>
    </message>
    <message>
        <source>cubic dekameters</source>
        <translation>Kubikdekameter</translation>
    </message>
</context>
<context>
    <name>WebLoader</name>
    <message>
        <source>The file %1 is missing from %2.</source>
        <translation>Die Datei %1 fehlt in %2.</translation>
    </message>
    <message>
        <source>Its web engine does not run as the administrator (root) with its sandbox on: start Kestrix as an ordinary user to see this page.</source>
        <translation>Die Web-Engine läuft nicht als Administrator (root) mit eingeschalteter Sandbox: Starten Sie Kestrix als gewöhnlicher Benutzer, um diese Seite zu sehen.</translation>
    </message>
    <message>
        <source>%1 is not Kestrix&apos;s web module.</source>
        <translation>%1 ist nicht das Web-Modul von Kestrix.</translation>
    </message>
    <message>
        <source>%1 belongs to another version of Kestrix.</source>
        <translation>%1 gehört zu einer anderen Version von Kestrix.</translation>
    </message>
</context>
</TS>
