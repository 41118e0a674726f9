<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutScreen</name>
    <message>
        <source>%1 emblem</source>
        <translation>Emblem von %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Made by Quillmoor</source>
        <translation>Gemacht von Quillmoor</translation>
    </message>
    <message>
        <source>Tallybird is offered as it is, without warranty of any kind.</source>
        <translation>Tallybird wird so angeboten, wie es ist, ohne jede Gewähr.</translation>
    </message>
    <message>
        <source>Voices of other languages: %1</source>
        <translation>Stimmen der anderen Sprachen: %1</translation>
    </message>
</context>
<context>
    <name>AgreeScreen</name>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Lizenzvertrag</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Lies den Lizenzvertrag, um weiterzumachen.</translation>
    </message>
    <message>
        <source>License agreement text</source>
        <translation>Text des Lizenzvertrags</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>Ich nehme die Lizenz an.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>Ich nehme die Lizenz nicht an.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Your answer to the License Agreement</source>
        <translation>Deine Antwort auf den Lizenzvertrag</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>My classes</source>
        <translation>Meine Klassen</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Klasse:</translation>
    </message>
    <message>
        <source>&amp;Skill:</source>
        <translation>&amp;Fertigkeit:</translation>
    </message>
    <message>
        <source>&amp;Numbers in:</source>
        <translation>&amp;Zahlen auf:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Lernende</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Lernende(r)</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Gekonnt</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Verfehlt</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>Letzte Antwort</translation>
    </message>
    <message>
        <source>Numbers 0 to 100</source>
        <translation>Zahlen 0 bis 100</translation>
    </message>
    <message>
        <source>Missed by the most:</source>
        <translation>Von den meisten verfehlt:</translation>
    </message>
    <message>
        <source>Missed by the most</source>
        <translation>Von den meisten verfehlt</translation>
    </message>
    <message>
        <source>&amp;Back to the class</source>
        <translation>&amp;Zurück zur Klasse</translation>
    </message>
    <message>
        <source>Save the class for the teacher…</source>
        <translation>Klasse für die Lehrkraft speichern…</translation>
    </message>
    <message>
        <source>Reading the class…</source>
        <translation>Die Klasse wird gelesen…</translation>
    </message>
    <message>
        <source>The school&apos;s server names no class of yours.</source>
        <translation>Der Server der Schule nennt keine Klasse von Ihnen.</translation>
    </message>
    <message>
        <source>The class cannot be read: %1</source>
        <translation>Die Klasse kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Known: %1 of %2</source>
        <translation>Gekonnt: %1 von %2</translation>
    </message>
    <message>
        <source>%1: known %2 of %3, %4 missed, last answer %5</source>
        <translation>%1: %2 von %3 gekonnt, %4 verfehlt, letzte Antwort %5</translation>
    </message>
    <message>
        <source>%1 known, %2 learning, %3 missed, %4 not asked yet</source>
        <translation>%1 gekonnt, %2 im Lernen, %3 verfehlt, %4 noch nicht gefragt</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 von %3</translation>
    </message>
    <message>
        <source>%1, as the learner sees it</source>
        <translation>%1, wie es die lernende Person sieht</translation>
    </message>
    <message>
        <source>Save the class for the teacher</source>
        <translation>Klasse für die Lehrkraft speichern</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The class was saved as &quot;%1&quot;.</source>
        <translation>Die Klasse wurde als „%1“ gespeichert.</translation>
    </message>
</context>
<context>
    <name>ClassroomLink</name>
    <message>
        <source>One answer waits for the school&apos;s server: %1</source>
        <translation>Eine Antwort wartet auf den Server der Schule: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers wait for the school&apos;s server: %1</source>
        <translation>
            <numerusform>%n Antwort wartet auf den Server der Schule: %1</numerusform>
            <numerusform>%n Antworten warten auf den Server der Schule: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassroomWorker</name>
    <message>
        <source>the server is too slow</source>
        <translation>der Server ist zu langsam</translation>
    </message>
    <message>
        <source>the server does not let this learner send answers</source>
        <translation>der Server lässt diesen Lernenden keine Antworten senden</translation>
    </message>
    <message>
        <source>the server holds another version of the classroom&apos;s tables</source>
        <translation>der Server hat eine andere Fassung der Tabellen der Klasse</translation>
    </message>
    <message>
        <source>the server refused an answer</source>
        <translation>der Server hat eine Antwort abgelehnt</translation>
    </message>
    <message>
        <source>the login was refused</source>
        <translation>die Anmeldung wurde abgelehnt</translation>
    </message>
    <message>
        <source>the server does not answer</source>
        <translation>der Server antwortet nicht</translation>
    </message>
    <message>
        <source>the server&apos;s name is unknown</source>
        <translation>der Name des Servers ist unbekannt</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>die Verbindung ist abgerissen</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>this computer lacks Qt&apos;s PostgreSQL driver (package libqt6sql6-psql)</source>
        <translation>diesem Computer fehlt der PostgreSQL-Treiber von Qt (Paket libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>it is not one of this login&apos;s classes</source>
        <translation>sie gehört nicht zu den Klassen dieser Anmeldung</translation>
    </message>
</context>
<context>
    <name>CountingPanel</name>
    <message>
        <source>Counting object %1</source>
        <translation>Zählbild %1</translation>
    </message>
    <message>
        <source>Empty place %1</source>
        <translation>Leeres Feld %1</translation>
    </message>
    <message>
        <source>Counting Objects</source>
        <translation>Zählbilder</translation>
    </message>
</context>
<context>
    <name>DrillScreen</name>
    <message>
        <source>In Order</source>
        <translation>Geordnet</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The name label&apos;s name for a screen reader; %1 is the English name of the number.</extracomment>
        <translation>Zahlwort</translation>
    </message>
    <message>
        <source>Feedback picture</source>
        <translation>Bild zur Antwort</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>No. Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>No.Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Next Number</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Von vorn</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Click to hear the number</source>
        <translation>Klicke, um die Zahl zu hören</translation>
    </message>
    <message>
        <source>The name list could not be rebuilt: the file %1 could not be written, read back or deleted.

%2

The built-in names and pictures are used.</source>
        <translation>Die Liste der Zahlwörter konnte nicht neu angelegt werden: Die Datei %1 konnte nicht geschrieben, wieder gelesen oder gelöscht werden.

%2

Die eingebauten Zahlwörter und Bilder werden benutzt.</translation>
    </message>
    <message>
        <source>Very Good, Correct Answer</source>
        <translation>Sehr gut, richtige Antwort!</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer</source>
        <translation>Schade, falsche Antwort</translation>
    </message>
    <message>
        <source>Happy face: right answer</source>
        <translation>Fröhliches Gesicht: richtige Antwort</translation>
    </message>
    <message>
        <source>Sad face: wrong answer</source>
        <translation>Trauriges Gesicht: falsche Antwort</translation>
    </message>
    <message>
        <source>Number%1</source>
        <extracomment>The number label&apos;s name for a screen reader; %1 is the number as shown, with its leading blank.</extracomment>
        <translation>Zahl%1</translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation>Zahlwort %1</translation>
    </message>
    <message>
        <source>Learn Name &amp;  Number</source>
        <translation>Zahlwörter und Zahlen lernen</translation>
    </message>
    <message>
        <source>Learn Names and Numbers</source>
        <translation>Lerne Zahlwörter und Zahlen</translation>
    </message>
    <message>
        <source>Select Number Range</source>
        <translation>Wähle die Zahlen</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Learn Name</source>
        <translation>Zahlwörter lernen</translation>
    </message>
    <message>
        <source>Learn  Names </source>
        <translation>Lerne Zahlwörter</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Learn Number</source>
        <translation>Zahlen lernen</translation>
    </message>
    <message>
        <source>Learn  Numbers</source>
        <translation>Lerne Zahlen</translation>
    </message>
    <message>
        <source>Test Name</source>
        <translation>Zahlwörter testen</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>Wähle die Zahlen</translation>
    </message>
    <message>
        <source>Test Number</source>
        <translation>Zahlen testen</translation>
    </message>
    <message>
        <source>Type the name of %1</source>
        <translation>Schreib das Zahlwort für %1</translation>
    </message>
    <message>
        <source>Type the number for %1</source>
        <translation>Schreib die Zahl für %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a screen reader says of the example shown: %1 the number in digits, %2 its name.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>Die richtige Antwort ist %1</translation>
    </message>
    <message>
        <source>Letters with accents</source>
        <translation>Besondere Buchstaben</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer: only the accents differ</source>
        <extracomment>Said when the typed name has the right letters but not the right accents.</extracomment>
        <translation>Schade, falsche Antwort: nur Umlaute oder Akzente sind anders</translation>
    </message>
    <message>
        <source>Type %1</source>
        <extracomment>A button beside the answer box that types one letter; %1 is the letter.</extracomment>
        <translation>%1 tippen</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>The file is missing.</source>
        <translation>Die Datei fehlt.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes could be written; the disk may be full.</source>
        <translation>Nur %1 von %2 Bytes konnten geschrieben werden; vielleicht ist das Laufwerk voll.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n entries; %1 are needed.</source>
        <translation>
            <numerusform>Die Datei enthält %n Eintrag; %1 werden gebraucht.</numerusform>
            <numerusform>Die Datei enthält %n Einträge; %1 werden gebraucht.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in the folder &quot;%2&quot;</source>
        <extracomment>%1: a file name in quotes; %2: the folder that holds it.</extracomment>
        <translation>%1 im Ordner „%2“</translation>
    </message>
    <message>
        <source>Tallybird keeps each user&apos;s own copy of this file in that folder, and the folder cannot be created: %1</source>
        <translation>Tallybird hält in diesem Ordner die eigene Kopie dieser Datei für jeden Benutzer, aber der Ordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Tallybird keeps each user&apos;s own copy of this file in that folder, and cannot write it there: %1</source>
        <translation>Tallybird hält in diesem Ordner die eigene Kopie dieser Datei für jeden Benutzer, kann sie dort aber nicht schreiben: %1</translation>
    </message>
    <message>
        <source>The file holds the player&apos;s location but no choice number on its second line.</source>
        <translation>Die Datei enthält den Ort des Abspielprogramms, aber in der zweiten Zeile keine Auswahlnummer.</translation>
    </message>
    <message>
        <source>The second value, &quot;%1&quot;, is not a whole number.</source>
        <translation>Der zweite Wert, „%1“, ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The player&apos;s location holds a double quote (&quot;), which the file cannot keep.</source>
        <translation>Der Ort des Abspielprogramms enthält ein Anführungszeichen (&quot;), das die Datei nicht speichern kann.</translation>
    </message>
    <message>
        <source>The player&apos;s location holds a line end, which the file cannot keep.</source>
        <translation>Der Ort des Abspielprogramms enthält ein Zeilenende, das die Datei nicht speichern kann.</translation>
    </message>
    <message>
        <source>Tallybird cannot start because of the file %1.

%2</source>
        <translation>Tallybird kann wegen der Datei %1 nicht starten.

%2</translation>
    </message>
    <message>
        <source>The file cannot be deleted: %1</source>
        <translation>Die Datei kann nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>It is a link to another file, and Tallybird does not write through links here.</source>
        <translation>Es ist eine Verknüpfung zu einer anderen Datei, und Tallybird schreibt hier nicht über Verknüpfungen.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
</context>
<context>
    <name>HelpScreen</name>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Wähle Vorführen oder Üben.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Weitere Programme gibt es hier:  </translation>
    </message>
    <message>
        <source>4. This program was designed by Quillmoor</source>
        <translation>4. Dieses Programm hat Quillmoor entworfen.</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Fragen schickst du an:</translation>
    </message>
    <message>
        <source>Name Help</source>
        <translation>Hilfe zu den Zahlwörtern</translation>
    </message>
    <message>
        <source>1. Select the range of numbers to be learned.</source>
        <translation>1. Wähle die Zahlen, die du lernen willst.</translation>
    </message>
    <message>
        <source>2. Click the NEXT button to get the next number</source>
        <translation>2. Klicke auf WEITER für die nächste Zahl.</translation>
    </message>
    <message>
        <source>3. Use the START OVER button to start over.</source>
        <translation>3. Klicke auf VON VORN, um neu anzufangen.</translation>
    </message>
    <message>
        <source>4. Use the IN ORDER selection for sequential numbers.</source>
        <translation>4. Wähle GEORDNET, damit die Zahlen nacheinander kommen.</translation>
    </message>
    <message>
        <source>5. Use the MIXED selection  to scramble the numbers.</source>
        <translation>5. Wähle GEMISCHT, um die Zahlen zu mischen.</translation>
    </message>
    <message>
        <source>6. Click on the Number, Name, or Counting Objects to hear the number.</source>
        <translation>6. Klicke auf die Zahl, das Zahlwort oder die Zählbilder, um die Zahl zu hören.</translation>
    </message>
    <message>
        <source>1. Select the number range.</source>
        <translation>1. Wähle die Zahlen.</translation>
    </message>
    <message>
        <source>2. Type the name of the number in the box.</source>
        <translation>2. Schreibe das Zahlwort in das Feld.</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer.</source>
        <translation>3. Klicke auf PRÜFEN, um die richtige Antwort zu sehen.</translation>
    </message>
    <message>
        <source>Number Help</source>
        <translation>Hilfe zu den Zahlen</translation>
    </message>
    <message>
        <source>1. Select the number range .</source>
        <translation>1. Wähle die Zahlen.</translation>
    </message>
    <message>
        <source>2. Type the number in the box.</source>
        <translation>2. Schreibe die Zahl in das Feld.</translation>
    </message>
    <message>
        <source>Test Name Help</source>
        <translation>Hilfe zum Zahlwörter-Test</translation>
    </message>
    <message>
        <source>2. Type the name in the box.</source>
        <translation>2. Schreibe das Zahlwort in das Feld.</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer and update your score.</source>
        <translation>3. Klicke auf PRÜFEN, um die richtige Antwort und deine Punkte zu sehen.</translation>
    </message>
    <message>
        <source>Test Number Help</source>
        <translation>Hilfe zum Zahlen-Test</translation>
    </message>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Hilfe 1 -- Allgemeines</translation>
    </message>
    <message>
        <source>Help Learn</source>
        <translation>Hilfe zu den Zahlwörtern</translation>
    </message>
    <message>
        <source>Help Name</source>
        <translation>Hilfe zu den Zahlwörtern</translation>
    </message>
    <message>
        <source>Help Number</source>
        <translation>Hilfe zu den Zahlen</translation>
    </message>
    <message>
        <source>Help Test Name</source>
        <translation>Hilfe zum Zahlwörter-Test</translation>
    </message>
    <message>
        <source>Help Test Number </source>
        <translation>Hilfe zum Zahlen-Test</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>1. Tallybird %1, copyright Quillmoor.</source>
        <translation>1. Tallybird %1, © Quillmoor.</translation>
    </message>
    <message>
        <source>Progress Help</source>
        <translation>Hilfe zum Fortschritt</translation>
    </message>
    <message>
        <source>1. Each square is a number. Its colour and its mark say how well you know it.</source>
        <translation>1. Jedes Kästchen ist eine Zahl. Seine Farbe und sein Zeichen zeigen, wie gut du sie kannst.</translation>
    </message>
    <message>
        <source>2. Click a square, or press Space, to hear the number.</source>
        <translation>2. Klicke auf ein Kästchen oder drücke die Leertaste, um die Zahl zu hören.</translation>
    </message>
    <message>
        <source>3. Use Save for the teacher to write your answers to a file.</source>
        <translation>3. Klicke auf FÜR DIE LEHRKRAFT SPEICHERN, um deine Antworten in eine Datei zu schreiben.</translation>
    </message>
    <message>
        <source>4. Check the box to practise the numbers you missed more often in Mixed.</source>
        <translation>4. Setze das Häkchen, damit du die Zahlen, die du falsch hattest, bei GEMISCHT öfter übst.</translation>
    </message>
    <message>
        <source>Help Progress</source>
        <translation>Hilfe zum Fortschritt</translation>
    </message>
</context>
<context>
    <name>LinkLabel</name>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Öffnet %1 im Webbrowser</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Learn Name and Number</source>
        <translation>Zahlwörter und Zahlen lernen</translation>
    </message>
    <message>
        <source>Learn Name</source>
        <translation>Zahlwörter lernen</translation>
    </message>
    <message>
        <source>Learn Number</source>
        <translation>Zahlen lernen</translation>
    </message>
    <message>
        <source>Test Name</source>
        <translation>Zahlwörter testen</translation>
    </message>
    <message>
        <source>Test Number</source>
        <translation>Zahlen testen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Tallybird</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>PlaySound</name>
    <message>
        <source>Check the SetUp Program for the proper path to your sound program</source>
        <translation>Prüfe in den Einstellungen den Pfad zu deinem Abspielprogramm.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Your acceptance could not be saved in %1 (%2).

Tallybird will ask again at the next start.</source>
        <translation>Deine Zustimmung konnte nicht in %1 gespeichert werden (%2).

Tallybird fragt beim nächsten Start noch einmal.</translation>
    </message>
</context>
<context>
    <name>ProgramFolders</name>
    <message>
        <source>&quot;%1&quot; is a link to a folder that does not exist (&quot;%2&quot;).</source>
        <translation>„%1“ ist ein Verweis auf einen Ordner, den es nicht gibt („%2“).</translation>
    </message>
</context>
<context>
    <name>ProgressExport</name>
    <message>
        <source>The answers could not be written to standard output: %1</source>
        <translation>Die Antworten konnten nicht auf die Standardausgabe geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; cannot be exported: %2.</source>
        <translation>Die Klasse „%1“ kann nicht exportiert werden: %2.</translation>
    </message>
    <message>
        <source>no school&apos;s server is named in libpq&apos;s service file (service &quot;tallybird&quot;)</source>
        <translation>in der Dienstdatei von libpq ist kein Server der Schule genannt (Dienst „tallybird“)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ProgressJournal</name>
    <message>
        <source>another running Tallybird held it locked for too long</source>
        <translation>ein anderes laufendes Tallybird hielt sie zu lange gesperrt</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>Answers cannot be kept in &quot;%1&quot; in the folder &quot;%2&quot;: %3.</source>
        <translation>Antworten können nicht in „%1“ im Ordner „%2“ gespeichert werden: %3.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was not a journal of answers: it was kept as &quot;%3&quot; and a new journal was started.</source>
        <translation>Die Datei „%1“ im Ordner „%2“ war kein Antwortprotokoll: Sie wurde als „%3“ aufbewahrt, und ein neues Protokoll wurde angelegt.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was written by a newer Tallybird: answers are not kept, and this one leaves the file as it is.</source>
        <translation>Die Datei „%1“ im Ordner „%2“ wurde von einem neueren Tallybird geschrieben: Antworten werden nicht gespeichert, und dieses Tallybird lässt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>The answers in &quot;%1&quot; in the folder &quot;%2&quot; cannot be read: %3.</source>
        <translation>Die Antworten in „%1“ im Ordner „%2“ können nicht gelesen werden: %3.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; cannot be used as a journal of answers and cannot be moved aside (%3): answers are not kept.</source>
        <translation>Die Datei „%1“ im Ordner „%2“ taugt nicht als Antwortprotokoll und kann nicht beiseitegelegt werden (%3): Antworten werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was damaged: it was kept as &quot;%3&quot;, and a new journal was started. Answers that could still be read from it and were carried over: %4.</source>
        <translation>Die Datei „%1“ im Ordner „%2“ war beschädigt: Sie wurde als „%3“ aufbewahrt, und ein neues Protokoll wurde begonnen. Antworten, die noch daraus gelesen werden konnten und übernommen wurden: %4.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ProgressScreen</name>
    <message>
        <source>missed</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>lerne ich</translation>
    </message>
    <message>
        <source>known</source>
        <translation>kann ich</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>noch nicht gefragt</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Zahlwörter</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Mixed brings back the numbers I missed</source>
        <translation>Bei Gemischt öfter meine Fehler üben</translation>
    </message>
    <message>
        <source>Save for the teacher…</source>
        <translation>Für die Lehrkraft speichern…</translation>
    </message>
    <message>
        <source>Forget my answers…</source>
        <translation>Antworten vergessen…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>%1, %2: not asked yet</source>
        <translation>%1, %2: noch nicht gefragt</translation>
    </message>
    <message>
        <source>%1, %2: %3, %4 of %5 right</source>
        <translation>%1, %2: %3, %4 von %5 richtig</translation>
    </message>
    <message>
        <source>Known: %1 of %2</source>
        <translation>Kann ich: %1 von %2</translation>
    </message>
    <message>
        <source>Save for the teacher</source>
        <translation>Für die Lehrkraft speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Forget every answer kept for this user? The pictures of the names and the numbers start again from &quot;not asked yet&quot;.</source>
        <translation>Alle Antworten dieses Benutzers vergessen? Die Bilder der Zahlwörter und der Zahlen fangen wieder bei „noch nicht gefragt“ an.</translation>
    </message>
    <message>
        <source>The answers could not be forgotten: %1</source>
        <translation>Die Antworten konnten nicht vergessen werden: %1</translation>
    </message>
    <message>
        <source>Saved for the teacher as &quot;%1&quot;.</source>
        <translation>Für die Lehrkraft gespeichert als „%1“.</translation>
    </message>
    <message>
        <source>Numbers in:</source>
        <translation>Zahlen auf:</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Question</source>
        <translation>Fragezeichen</translation>
    </message>
</context>
<context>
    <name>ReadOnlyJournal</name>
    <message>
        <source>Only the learner saves their own answers.</source>
        <translation>Nur die lernende Person speichert ihre eigenen Antworten.</translation>
    </message>
</context>
<context>
    <name>SetUpScreen</name>
    <message>
        <source>Sound Off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Location of Music Program</source>
        <translation>Ort des Abspielprogramms</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Sound SetUp</source>
        <translation>Ton einstellen</translation>
    </message>
    <message>
        <source>Windows Version</source>
        <translation>Windows-Version</translation>
    </message>
    <message>
        <source>Sound Test</source>
        <translation>Ton testen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>The sound settings could not be read from %1.

%2

The screen shows the sound settings in use now; a sound test answered with Yes saves them in the file again.</source>
        <translation>Die Toneinstellungen konnten nicht aus %1 gelesen werden.

%2

Die Seite zeigt die Toneinstellungen, die jetzt gelten; ein Tontest mit der Antwort Ja speichert sie wieder in der Datei.</translation>
    </message>
    <message>
        <source>The Sound is Off</source>
        <translation>Der Ton ist aus</translation>
    </message>
    <message>
        <source>Please input the name and location of your music player</source>
        <translation>Gib bitte Namen und Ort deines Abspielprogramms ein</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>If you are not sure,Cancel your input</source>
        <translation>Wenn du unsicher bist, klicke auf Abbrechen</translation>
    </message>
    <message>
        <source>Music Player Name and Location </source>
        <translation>Name und Ort des Abspielprogramms</translation>
    </message>
    <message>
        <source>The location of the music player cannot hold a double quote (&quot;).

Type the location without quotes; blanks in it need none.</source>
        <translation>Der Ort des Abspielprogramms darf kein Anführungszeichen (&quot;) enthalten.

Schreibe den Ort ohne Anführungszeichen; Leerzeichen brauchen keine.</translation>
    </message>
    <message>
        <source>The location of the music player cannot hold a line end.

Type the location on one line, without pressing Enter in it or pasting a line break.</source>
        <translation>Der Ort des Abspielprogramms darf kein Zeilenende enthalten.

Schreibe den Ort in eine Zeile, ohne darin die Eingabetaste zu drücken oder einen Zeilenumbruch einzufügen.</translation>
    </message>
    <message>
        <source>Did you hear sound?</source>
        <translation>Hast du etwas gehört?</translation>
    </message>
    <message>
        <source>The sound settings could not be saved in %1: %2

The choice stays in effect until Tallybird ends.</source>
        <translation>Die Toneinstellungen konnten nicht in %1 gespeichert werden: %2

Die Auswahl gilt, bis Tallybird beendet wird.</translation>
    </message>
</context>
<context>
    <name>StartRequest</name>
    <message>
        <source>Learn the numbers from 0 to 100 and their English names.</source>
        <translation>Lerne die Zahlen von 0 bis 100 und ihre englischen Zahlwörter.</translation>
    </message>
    <message>
        <source>Write what the learner knows to FILE, for the teacher, and end.</source>
        <translation>Schreibt, was der Lernende kann, für die Lehrkraft in FILE und beendet sich.</translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot; for more information.
</source>
        <translation>%1: %2
Mehr Informationen gibt „%1 --help“.
</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--export-progress needs the name of a file.</source>
        <translation>--export-progress braucht den Namen einer Datei.</translation>
    </message>
    <message>
        <source>With --export-progress: write every learner of the class NAME on the school&apos;s server instead, for its teacher.</source>
        <translation>Mit --export-progress: stattdessen alle Lernenden der Klasse NAME auf dem Server der Schule schreiben, für die Lehrkraft.</translation>
    </message>
    <message>
        <source>--class needs the name of a class.</source>
        <translation>--class braucht den Namen einer Klasse.</translation>
    </message>
    <message>
        <source>--class goes with --export-progress.</source>
        <translation>--class gehört zu --export-progress.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Delete this file, and at the next start Tallybird takes a fresh copy of it from the installation.</source>
        <translation>Lösche diese Datei, dann holt sich Tallybird beim nächsten Start eine frische Kopie davon aus der Installation.</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind gerade nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
</context>
</TS>
