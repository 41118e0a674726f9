<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutScreen</name>
    <message>
        <source>%1 emblem</source>
        <translation>Embleem van %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeeminfo...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Made by Quillmoor</source>
        <translation>Gemaakt door Quillmoor</translation>
    </message>
    <message>
        <source>Tallybird is offered as it is, without warranty of any kind.</source>
        <translation>Tallybird wordt aangeboden zoals het is, zonder enige garantie.</translation>
    </message>
    <message>
        <source>Voices of other languages: %1</source>
        <translation>Stemmen van andere talen: %1</translation>
    </message>
</context>
<context>
    <name>AgreeScreen</name>
    <message>
        <source>License</source>
        <translation>Licentie</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Licentieovereenkomst</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Lees de licentieovereenkomst om verder te gaan.</translation>
    </message>
    <message>
        <source>License agreement text</source>
        <translation>Tekst van de licentieovereenkomst</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>Ik ga akkoord met de licentie.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>Ik ga niet akkoord met de licentie.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Volgende &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Your answer to the License Agreement</source>
        <translation>Je antwoord op de licentieovereenkomst</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>never</source>
        <translation>nooit</translation>
    </message>
    <message>
        <source>today</source>
        <translation>vandaag</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gisteren</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>My classes</source>
        <translation>Mijn klassen</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Klas:</translation>
    </message>
    <message>
        <source>&amp;Skill:</source>
        <translation>&amp;Vaardigheid:</translation>
    </message>
    <message>
        <source>&amp;Numbers in:</source>
        <translation>&amp;Getallen in:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Vernieuwen</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Leerlingen</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Gekend</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Gemist</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>Laatste antwoord</translation>
    </message>
    <message>
        <source>Numbers 0 to 100</source>
        <translation>Getallen 0 tot 100</translation>
    </message>
    <message>
        <source>Missed by the most:</source>
        <translation>Door de meesten gemist:</translation>
    </message>
    <message>
        <source>Missed by the most</source>
        <translation>Door de meesten gemist</translation>
    </message>
    <message>
        <source>&amp;Back to the class</source>
        <translation>&amp;Terug naar de klas</translation>
    </message>
    <message>
        <source>Save the class for the teacher…</source>
        <translation>Klas opslaan voor de leraar…</translation>
    </message>
    <message>
        <source>Reading the class…</source>
        <translation>De klas wordt gelezen…</translation>
    </message>
    <message>
        <source>The school&apos;s server names no class of yours.</source>
        <translation>De server van de school noemt geen klas van u.</translation>
    </message>
    <message>
        <source>The class cannot be read: %1</source>
        <translation>De klas kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Known: %1 of %2</source>
        <translation>Gekend: %1 van %2</translation>
    </message>
    <message>
        <source>%1: known %2 of %3, %4 missed, last answer %5</source>
        <translation>%1: %2 van %3 gekend, %4 gemist, laatste antwoord %5</translation>
    </message>
    <message>
        <source>%1 known, %2 learning, %3 missed, %4 not asked yet</source>
        <translation>%1 gekend, %2 aan het leren, %3 gemist, %4 nog niet gevraagd</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 van %3</translation>
    </message>
    <message>
        <source>%1, as the learner sees it</source>
        <translation>%1, zoals de leerling het ziet</translation>
    </message>
    <message>
        <source>Save the class for the teacher</source>
        <translation>Klas opslaan voor de leraar</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Het bestand ‘%1’ kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>The class was saved as &quot;%1&quot;.</source>
        <translation>De klas is opgeslagen als ‘%1’.</translation>
    </message>
</context>
<context>
    <name>ClassroomLink</name>
    <message>
        <source>One answer waits for the school&apos;s server: %1</source>
        <translation>Eén antwoord wacht op de server van de school: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers wait for the school&apos;s server: %1</source>
        <translation>
            <numerusform>%n antwoord wacht op de server van de school: %1</numerusform>
            <numerusform>%n antwoorden wachten op de server van de school: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassroomWorker</name>
    <message>
        <source>the server is too slow</source>
        <translation>de server is te traag</translation>
    </message>
    <message>
        <source>the server does not let this learner send answers</source>
        <translation>de server laat deze leerling geen antwoorden sturen</translation>
    </message>
    <message>
        <source>the server holds another version of the classroom&apos;s tables</source>
        <translation>de server heeft een andere versie van de tabellen van de klas</translation>
    </message>
    <message>
        <source>the server refused an answer</source>
        <translation>de server heeft een antwoord geweigerd</translation>
    </message>
    <message>
        <source>the login was refused</source>
        <translation>de aanmelding is geweigerd</translation>
    </message>
    <message>
        <source>the server does not answer</source>
        <translation>de server antwoordt niet</translation>
    </message>
    <message>
        <source>the server&apos;s name is unknown</source>
        <translation>de naam van de server is onbekend</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>verbinding geweigerd</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>de verbinding is verbroken</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>this computer lacks Qt&apos;s PostgreSQL driver (package libqt6sql6-psql)</source>
        <translation>deze computer mist het PostgreSQL-stuurprogramma van Qt (pakket libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>it is not one of this login&apos;s classes</source>
        <translation>het is geen klas van deze aanmelding</translation>
    </message>
</context>
<context>
    <name>CountingPanel</name>
    <message>
        <source>Counting object %1</source>
        <translation>Telplaatje %1</translation>
    </message>
    <message>
        <source>Empty place %1</source>
        <translation>Leeg vakje %1</translation>
    </message>
    <message>
        <source>Counting Objects</source>
        <translation>Telplaatjes</translation>
    </message>
</context>
<context>
    <name>DrillScreen</name>
    <message>
        <source>In Order</source>
        <translation>Op rij</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Gemengd</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Getal</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The name label&apos;s name for a screen reader; %1 is the English name of the number.</extracomment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Feedback picture</source>
        <translation>Plaatje bij het antwoord</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Jouw antwoord</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Goed antwoord</translation>
    </message>
    <message>
        <source>No. Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>No.Wrong</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Next Number</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Nakijken</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Click to hear the number</source>
        <translation>Klik om het getal te horen</translation>
    </message>
    <message>
        <source>The name list could not be rebuilt: the file %1 could not be written, read back or deleted.

%2

The built-in names and pictures are used.</source>
        <translation>De lijst met namen kon niet opnieuw worden gemaakt: het bestand %1 kon niet worden geschreven, teruggelezen of verwijderd.

%2

De ingebouwde namen en plaatjes worden gebruikt.</translation>
    </message>
    <message>
        <source>Very Good, Correct Answer</source>
        <translation>Heel goed, het antwoord klopt!</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer</source>
        <translation>Jammer, het antwoord is fout</translation>
    </message>
    <message>
        <source>Happy face: right answer</source>
        <translation>Blij gezicht: goed antwoord</translation>
    </message>
    <message>
        <source>Sad face: wrong answer</source>
        <translation>Verdrietig gezicht: fout antwoord</translation>
    </message>
    <message>
        <source>Number%1</source>
        <extracomment>The number label&apos;s name for a screen reader; %1 is the number as shown, with its leading blank.</extracomment>
        <translation>Getal%1</translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation>Naam %1</translation>
    </message>
    <message>
        <source>Learn Name &amp;  Number</source>
        <translation>Namen en getallen leren</translation>
    </message>
    <message>
        <source>Learn Names and Numbers</source>
        <translation>Leer namen en getallen</translation>
    </message>
    <message>
        <source>Select Number Range</source>
        <translation>Kies de getallen</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Kies de volgorde</translation>
    </message>
    <message>
        <source>Learn Name</source>
        <translation>Namen leren</translation>
    </message>
    <message>
        <source>Learn  Names </source>
        <translation>Leer de namen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Kies de volgorde</translation>
    </message>
    <message>
        <source>Learn Number</source>
        <translation>Getallen leren</translation>
    </message>
    <message>
        <source>Learn  Numbers</source>
        <translation>Leer de getallen</translation>
    </message>
    <message>
        <source>Test Name</source>
        <translation>Namen toetsen</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>Kies de getallen</translation>
    </message>
    <message>
        <source>Test Number</source>
        <translation>Getallen toetsen</translation>
    </message>
    <message>
        <source>Type the name of %1</source>
        <translation>Typ de naam van %1</translation>
    </message>
    <message>
        <source>Type the number for %1</source>
        <translation>Typ het getal voor %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a screen reader says of the example shown: %1 the number in digits, %2 its name.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>Het goede antwoord is %1</translation>
    </message>
    <message>
        <source>Letters with accents</source>
        <translation>Letters met accenten</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer: only the accents differ</source>
        <extracomment>Said when the typed name has the right letters but not the right accents.</extracomment>
        <translation>Jammer, het antwoord is fout: alleen de accenten zijn anders</translation>
    </message>
    <message>
        <source>Type %1</source>
        <extracomment>A button beside the answer box that types one letter; %1 is the letter.</extracomment>
        <translation>%1 typen</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>The file is missing.</source>
        <translation>Het bestand ontbreekt.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Het bestand kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes could be written; the disk may be full.</source>
        <translation>Maar %1 van de %2 bytes konden worden geschreven; misschien is de schijf vol.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Het bestand is leeg.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n entries; %1 are needed.</source>
        <translation>
            <numerusform>Het bestand bevat %n regel; er zijn er %1 nodig.</numerusform>
            <numerusform>Het bestand bevat %n regels; er zijn er %1 nodig.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in the folder &quot;%2&quot;</source>
        <extracomment>%1: a file name in quotes; %2: the folder that holds it.</extracomment>
        <translation>%1 in de map ‘%2’</translation>
    </message>
    <message>
        <source>Tallybird keeps each user&apos;s own copy of this file in that folder, and the folder cannot be created: %1</source>
        <translation>Tallybird bewaart in die map de eigen kopie van dit bestand voor elke gebruiker, maar de map kan niet worden gemaakt: %1</translation>
    </message>
    <message>
        <source>Tallybird keeps each user&apos;s own copy of this file in that folder, and cannot write it there: %1</source>
        <translation>Tallybird bewaart in die map de eigen kopie van dit bestand voor elke gebruiker, maar kan die daar niet schrijven: %1</translation>
    </message>
    <message>
        <source>The file holds the player&apos;s location but no choice number on its second line.</source>
        <translation>Het bestand bevat de plaats van de speler, maar geen keuzenummer op de tweede regel.</translation>
    </message>
    <message>
        <source>The second value, &quot;%1&quot;, is not a whole number.</source>
        <translation>De tweede waarde, ‘%1’, is geen heel getal.</translation>
    </message>
    <message>
        <source>The player&apos;s location holds a double quote (&quot;), which the file cannot keep.</source>
        <translation>De plaats van de speler bevat een dubbel aanhalingsteken (&quot;), dat het bestand niet kan bewaren.</translation>
    </message>
    <message>
        <source>The player&apos;s location holds a line end, which the file cannot keep.</source>
        <translation>De plaats van de speler bevat een regeleinde, dat het bestand niet kan bewaren.</translation>
    </message>
    <message>
        <source>Tallybird cannot start because of the file %1.

%2</source>
        <translation>Tallybird kan niet starten door het bestand %1.

%2</translation>
    </message>
    <message>
        <source>The file cannot be deleted: %1</source>
        <translation>Het bestand kan niet worden verwijderd: %1</translation>
    </message>
    <message>
        <source>It is a link to another file, and Tallybird does not write through links here.</source>
        <translation>Het is een koppeling naar een ander bestand, en Tallybird schrijft hier niet via koppelingen.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
</context>
<context>
    <name>HelpScreen</name>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Kies de demonstratie of het oefenen.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Meer programma&apos;s vind je op:  </translation>
    </message>
    <message>
        <source>4. This program was designed by Quillmoor</source>
        <translation>4. Dit programma is ontworpen door Quillmoor</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Stuur je vragen naar:</translation>
    </message>
    <message>
        <source>Name Help</source>
        <translation>Hulp bij namen</translation>
    </message>
    <message>
        <source>1. Select the range of numbers to be learned.</source>
        <translation>1. Kies de getallen die je wilt leren.</translation>
    </message>
    <message>
        <source>2. Click the NEXT button to get the next number</source>
        <translation>2. Klik op VOLGENDE voor het volgende getal.</translation>
    </message>
    <message>
        <source>3. Use the START OVER button to start over.</source>
        <translation>3. Klik op OPNIEUW om opnieuw te beginnen.</translation>
    </message>
    <message>
        <source>4. Use the IN ORDER selection for sequential numbers.</source>
        <translation>4. Kies OP RIJ voor getallen na elkaar.</translation>
    </message>
    <message>
        <source>5. Use the MIXED selection  to scramble the numbers.</source>
        <translation>5. Kies GEMENGD om de getallen door elkaar te husselen.</translation>
    </message>
    <message>
        <source>6. Click on the Number, Name, or Counting Objects to hear the number.</source>
        <translation>6. Klik op het getal, de naam of de telplaatjes om het getal te horen.</translation>
    </message>
    <message>
        <source>1. Select the number range.</source>
        <translation>1. Kies de getallen.</translation>
    </message>
    <message>
        <source>2. Type the name of the number in the box.</source>
        <translation>2. Typ de naam van het getal in het vak.</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer.</source>
        <translation>3. Klik op NAKIJKEN om het goede antwoord te zien.</translation>
    </message>
    <message>
        <source>Number Help</source>
        <translation>Hulp bij getallen</translation>
    </message>
    <message>
        <source>1. Select the number range .</source>
        <translation>1. Kies de getallen.</translation>
    </message>
    <message>
        <source>2. Type the number in the box.</source>
        <translation>2. Typ het getal in het vak.</translation>
    </message>
    <message>
        <source>Test Name Help</source>
        <translation>Hulp bij namen toetsen</translation>
    </message>
    <message>
        <source>2. Type the name in the box.</source>
        <translation>2. Typ de naam in het vak.</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer and update your score.</source>
        <translation>3. Klik op NAKIJKEN om het goede antwoord en je score te zien.</translation>
    </message>
    <message>
        <source>Test Number Help</source>
        <translation>Hulp bij getallen toetsen</translation>
    </message>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Hulp 1 -- Algemene informatie</translation>
    </message>
    <message>
        <source>Help Learn</source>
        <translation>Hulp bij namen</translation>
    </message>
    <message>
        <source>Help Name</source>
        <translation>Hulp bij namen</translation>
    </message>
    <message>
        <source>Help Number</source>
        <translation>Hulp bij getallen</translation>
    </message>
    <message>
        <source>Help Test Name</source>
        <translation>Hulp bij namen toetsen</translation>
    </message>
    <message>
        <source>Help Test Number </source>
        <translation>Hulp bij getallen toetsen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>1. Tallybird %1, copyright Quillmoor.</source>
        <translation>1. Tallybird %1, © Quillmoor.</translation>
    </message>
    <message>
        <source>Progress Help</source>
        <translation>Hulp bij voortgang</translation>
    </message>
    <message>
        <source>1. Each square is a number. Its colour and its mark say how well you know it.</source>
        <translation>1. Elk vakje is een getal. De kleur en het teken laten zien hoe goed je het kent.</translation>
    </message>
    <message>
        <source>2. Click a square, or press Space, to hear the number.</source>
        <translation>2. Klik op een vakje, of druk op de spatiebalk, om het getal te horen.</translation>
    </message>
    <message>
        <source>3. Use Save for the teacher to write your answers to a file.</source>
        <translation>3. Klik op BEWAREN VOOR DE LERAAR om je antwoorden in een bestand te schrijven.</translation>
    </message>
    <message>
        <source>4. Check the box to practise the numbers you missed more often in Mixed.</source>
        <translation>4. Vink het vakje aan om de getallen die je fout had vaker te oefenen bij GEMENGD.</translation>
    </message>
    <message>
        <source>Help Progress</source>
        <translation>Hulp bij voortgang</translation>
    </message>
</context>
<context>
    <name>LinkLabel</name>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Opent %1 in de webbrowser</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Learn Name and Number</source>
        <translation>Namen en getallen leren</translation>
    </message>
    <message>
        <source>Learn Name</source>
        <translation>Namen leren</translation>
    </message>
    <message>
        <source>Learn Number</source>
        <translation>Getallen leren</translation>
    </message>
    <message>
        <source>Test Name</source>
        <translation>Namen toetsen</translation>
    </message>
    <message>
        <source>Test Number</source>
        <translation>Getallen toetsen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over Tallybird</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
</context>
<context>
    <name>PlaySound</name>
    <message>
        <source>Check the SetUp Program for the proper path to your sound program</source>
        <translation>Kijk bij Instellingen of het pad naar je geluidsprogramma klopt.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Your acceptance could not be saved in %1 (%2).

Tallybird will ask again at the next start.</source>
        <translation>Je akkoord kon niet worden bewaard in %1 (%2).

Tallybird vraagt het de volgende keer opnieuw.</translation>
    </message>
</context>
<context>
    <name>ProgramFolders</name>
    <message>
        <source>&quot;%1&quot; is a link to a folder that does not exist (&quot;%2&quot;).</source>
        <translation>‘%1’ is een koppeling naar een map die niet bestaat (‘%2’).</translation>
    </message>
</context>
<context>
    <name>ProgressExport</name>
    <message>
        <source>The answers could not be written to standard output: %1</source>
        <translation>De antwoorden konden niet naar de standaarduitvoer worden geschreven: %1</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; cannot be exported: %2.</source>
        <translation>De klas ‘%1’ kan niet worden geëxporteerd: %2.</translation>
    </message>
    <message>
        <source>no school&apos;s server is named in libpq&apos;s service file (service &quot;tallybird&quot;)</source>
        <translation>het servicebestand van libpq noemt geen server van de school (service ‘tallybird’)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Het bestand ‘%1’ kon niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>ProgressJournal</name>
    <message>
        <source>another running Tallybird held it locked for too long</source>
        <translation>een andere draaiende Tallybird hield het te lang vergrendeld</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>Answers cannot be kept in &quot;%1&quot; in the folder &quot;%2&quot;: %3.</source>
        <translation>Antwoorden kunnen niet worden bewaard in ‘%1’ in de map ‘%2’: %3.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was not a journal of answers: it was kept as &quot;%3&quot; and a new journal was started.</source>
        <translation>Het bestand ‘%1’ in de map ‘%2’ was geen logboek van antwoorden: het is bewaard als ‘%3’ en er is een nieuw logboek begonnen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was written by a newer Tallybird: answers are not kept, and this one leaves the file as it is.</source>
        <translation>Het bestand ‘%1’ in de map ‘%2’ is geschreven door een nieuwere Tallybird: antwoorden worden niet bewaard, en deze laat het bestand zoals het is.</translation>
    </message>
    <message>
        <source>The answers in &quot;%1&quot; in the folder &quot;%2&quot; cannot be read: %3.</source>
        <translation>De antwoorden in ‘%1’ in de map ‘%2’ kunnen niet worden gelezen: %3.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; cannot be used as a journal of answers and cannot be moved aside (%3): answers are not kept.</source>
        <translation>Het bestand ‘%1’ in de map ‘%2’ kan niet als logboek van antwoorden dienen en kan niet opzij worden gezet (%3): antwoorden worden niet bewaard.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was damaged: it was kept as &quot;%3&quot;, and a new journal was started. Answers that could still be read from it and were carried over: %4.</source>
        <translation>Het bestand ‘%1’ in de map ‘%2’ was beschadigd: het is bewaard als ‘%3’, en een nieuw logboek is begonnen. Antwoorden die er nog uit konden worden gelezen en zijn overgenomen: %4.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Het bestand ‘%1’ kon niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>ProgressScreen</name>
    <message>
        <source>missed</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>leer ik</translation>
    </message>
    <message>
        <source>known</source>
        <translation>ken ik</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>nog niet gevraagd</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Getallen</translation>
    </message>
    <message>
        <source>Mixed brings back the numbers I missed</source>
        <translation>Bij Gemengd vaker mijn fouten oefenen</translation>
    </message>
    <message>
        <source>Save for the teacher…</source>
        <translation>Bewaren voor de leraar…</translation>
    </message>
    <message>
        <source>Forget my answers…</source>
        <translation>Antwoorden vergeten…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1, %2: not asked yet</source>
        <translation>%1, %2: nog niet gevraagd</translation>
    </message>
    <message>
        <source>%1, %2: %3, %4 of %5 right</source>
        <translation>%1, %2: %3, %4 van %5 goed</translation>
    </message>
    <message>
        <source>Known: %1 of %2</source>
        <translation>Ken ik: %1 van %2</translation>
    </message>
    <message>
        <source>Save for the teacher</source>
        <translation>Bewaren voor de leraar</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Forget every answer kept for this user? The pictures of the names and the numbers start again from &quot;not asked yet&quot;.</source>
        <translation>Alle antwoorden van deze gebruiker vergeten? De plaatjes van de namen en de getallen beginnen weer bij ‘nog niet gevraagd’.</translation>
    </message>
    <message>
        <source>The answers could not be forgotten: %1</source>
        <translation>De antwoorden konden niet worden vergeten: %1</translation>
    </message>
    <message>
        <source>Saved for the teacher as &quot;%1&quot;.</source>
        <translation>Bewaard voor de leraar als ‘%1’.</translation>
    </message>
    <message>
        <source>Numbers in:</source>
        <translation>Getallen in het:</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Question</source>
        <translation>Vraagteken</translation>
    </message>
</context>
<context>
    <name>ReadOnlyJournal</name>
    <message>
        <source>Only the learner saves their own answers.</source>
        <translation>Alleen de leerling slaat de eigen antwoorden op.</translation>
    </message>
</context>
<context>
    <name>SetUpScreen</name>
    <message>
        <source>Sound Off</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Location of Music Program</source>
        <translation>Plaats van de speler</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Sound SetUp</source>
        <translation>Geluid instellen</translation>
    </message>
    <message>
        <source>Windows Version</source>
        <translation>Windows-versie</translation>
    </message>
    <message>
        <source>Sound Test</source>
        <translation>Geluid testen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The sound settings could not be read from %1.

%2

The screen shows the sound settings in use now; a sound test answered with Yes saves them in the file again.</source>
        <translation>De geluidsinstellingen konden niet worden gelezen uit %1.

%2

Het scherm toont de geluidsinstellingen die nu gelden; een geluidstest met het antwoord Ja bewaart ze weer in het bestand.</translation>
    </message>
    <message>
        <source>The Sound is Off</source>
        <translation>Het geluid staat uit</translation>
    </message>
    <message>
        <source>Please input the name and location of your music player</source>
        <translation>Typ de naam en de plaats van je muziekspeler</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Voorbeeld:</translation>
    </message>
    <message>
        <source>If you are not sure,Cancel your input</source>
        <translation>Weet je het niet zeker, klik dan op Annuleren</translation>
    </message>
    <message>
        <source>Music Player Name and Location </source>
        <translation>Naam en plaats van de muziekspeler</translation>
    </message>
    <message>
        <source>The location of the music player cannot hold a double quote (&quot;).

Type the location without quotes; blanks in it need none.</source>
        <translation>De plaats van de muziekspeler mag geen dubbel aanhalingsteken (&quot;) bevatten.

Typ de plaats zonder aanhalingstekens; spaties hebben ze niet nodig.</translation>
    </message>
    <message>
        <source>The location of the music player cannot hold a line end.

Type the location on one line, without pressing Enter in it or pasting a line break.</source>
        <translation>De plaats van de muziekspeler mag geen regeleinde bevatten.

Typ de plaats op één regel, zonder op Enter te drukken of een regeleinde te plakken.</translation>
    </message>
    <message>
        <source>Did you hear sound?</source>
        <translation>Hoorde je geluid?</translation>
    </message>
    <message>
        <source>The sound settings could not be saved in %1: %2

The choice stays in effect until Tallybird ends.</source>
        <translation>De geluidsinstellingen konden niet worden bewaard in %1: %2

De keuze geldt tot Tallybird sluit.</translation>
    </message>
</context>
<context>
    <name>StartRequest</name>
    <message>
        <source>Learn the numbers from 0 to 100 and their English names.</source>
        <translation>Leer de getallen van 0 tot 100 en hun Engelse namen.</translation>
    </message>
    <message>
        <source>Write what the learner knows to FILE, for the teacher, and end.</source>
        <translation>Schrijft wat de leerling kent naar FILE, voor de leraar, en stopt.</translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot; for more information.
</source>
        <translation>%1: %2
Probeer ‘%1 --help’ voor meer informatie.
</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Gebruik: %1 [opties]</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>--export-progress needs the name of a file.</source>
        <translation>--export-progress heeft de naam van een bestand nodig.</translation>
    </message>
    <message>
        <source>With --export-progress: write every learner of the class NAME on the school&apos;s server instead, for its teacher.</source>
        <translation>Met --export-progress: schrijf in plaats daarvan alle leerlingen van klas NAME op de server van de school, voor de leraar.</translation>
    </message>
    <message>
        <source>--class needs the name of a class.</source>
        <translation>--class heeft de naam van een klas nodig.</translation>
    </message>
    <message>
        <source>--class goes with --export-progress.</source>
        <translation>--class hoort bij --export-progress.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Delete this file, and at the next start Tallybird takes a fresh copy of it from the installation.</source>
        <translation>Verwijder dit bestand; bij de volgende start neemt Tallybird er een nieuwe kopie van uit de installatie.</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>De systeeminformatie is nu niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
</context>
</TS>
