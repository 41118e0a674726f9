<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutScreen</name>
    <message>
        <source>%1 emblem</source>
        <translation>Godło programu %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>O &amp;systemie...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Made by Quillmoor</source>
        <translation>Autor: Quillmoor</translation>
    </message>
    <message>
        <source>Tallybird is offered as it is, without warranty of any kind.</source>
        <translation>Tallybird jest udostępniany w takiej postaci, w jakiej jest, bez żadnej gwarancji.</translation>
    </message>
    <message>
        <source>Voices of other languages: %1</source>
        <translation>Głosy innych języków: %1</translation>
    </message>
</context>
<context>
    <name>AgreeScreen</name>
    <message>
        <source>License</source>
        <translation>Licencja</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Przeczytaj umowę licencyjną, aby przejść dalej.</translation>
    </message>
    <message>
        <source>License agreement text</source>
        <translation>Tekst umowy licencyjnej</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>Akceptuję warunki licencji.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>Nie akceptuję warunków licencji.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Dalej &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Your answer to the License Agreement</source>
        <translation>Twoja odpowiedź na umowę licencyjną</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>never</source>
        <translation>nigdy</translation>
    </message>
    <message>
        <source>today</source>
        <translation>dzisiaj</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>wczoraj</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dzień temu</numerusform>
            <numerusform>%n dni temu</numerusform>
            <numerusform>%n dni temu</numerusform>
        </translation>
    </message>
    <message>
        <source>My classes</source>
        <translation>Moje klasy</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Klasa:</translation>
    </message>
    <message>
        <source>&amp;Skill:</source>
        <translation>&amp;Umiejętność:</translation>
    </message>
    <message>
        <source>&amp;Numbers in:</source>
        <translation>&amp;Liczby po:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Odśwież</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Uczniowie</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Znane</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Błędne</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>Ostatnia odpowiedź</translation>
    </message>
    <message>
        <source>Numbers 0 to 100</source>
        <translation>Liczby od 0 do 100</translation>
    </message>
    <message>
        <source>Missed by the most:</source>
        <translation>Najczęściej błędne:</translation>
    </message>
    <message>
        <source>Missed by the most</source>
        <translation>Najczęściej błędne</translation>
    </message>
    <message>
        <source>&amp;Back to the class</source>
        <translation>&amp;Wróć do klasy</translation>
    </message>
    <message>
        <source>Save the class for the teacher…</source>
        <translation>Zapisz klasę dla nauczyciela…</translation>
    </message>
    <message>
        <source>Reading the class…</source>
        <translation>Wczytywanie klasy…</translation>
    </message>
    <message>
        <source>The school&apos;s server names no class of yours.</source>
        <translation>Serwer szkoły nie przypisuje Ci żadnej klasy.</translation>
    </message>
    <message>
        <source>The class cannot be read: %1</source>
        <translation>Nie można wczytać klasy: %1</translation>
    </message>
    <message>
        <source>Known: %1 of %2</source>
        <translation>Znane: %1 z %2</translation>
    </message>
    <message>
        <source>%1: known %2 of %3, %4 missed, last answer %5</source>
        <translation>%1: znane %2 z %3, błędne %4, ostatnia odpowiedź %5</translation>
    </message>
    <message>
        <source>%1 known, %2 learning, %3 missed, %4 not asked yet</source>
        <translation>znane: %1, w nauce: %2, błędne: %3, jeszcze niezadane: %4</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 z %3</translation>
    </message>
    <message>
        <source>%1, as the learner sees it</source>
        <translation>%1, tak jak widzi to uczeń</translation>
    </message>
    <message>
        <source>Save the class for the teacher</source>
        <translation>Zapisz klasę dla nauczyciela</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Nie można zapisać pliku „%1”: %2</translation>
    </message>
    <message>
        <source>The class was saved as &quot;%1&quot;.</source>
        <translation>Klasę zapisano jako „%1”.</translation>
    </message>
</context>
<context>
    <name>ClassroomLink</name>
    <message>
        <source>One answer waits for the school&apos;s server: %1</source>
        <translation>Jedna odpowiedź czeka na serwer szkoły: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers wait for the school&apos;s server: %1</source>
        <translation>
            <numerusform>%n odpowiedź czeka na serwer szkoły: %1</numerusform>
            <numerusform>%n odpowiedzi czekają na serwer szkoły: %1</numerusform>
            <numerusform>%n odpowiedzi czeka na serwer szkoły: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassroomWorker</name>
    <message>
        <source>the server is too slow</source>
        <translation>serwer działa zbyt wolno</translation>
    </message>
    <message>
        <source>the server does not let this learner send answers</source>
        <translation>serwer nie pozwala temu uczniowi wysyłać odpowiedzi</translation>
    </message>
    <message>
        <source>the server holds another version of the classroom&apos;s tables</source>
        <translation>serwer ma inną wersję tabel klasy</translation>
    </message>
    <message>
        <source>the server refused an answer</source>
        <translation>serwer odrzucił odpowiedź</translation>
    </message>
    <message>
        <source>the login was refused</source>
        <translation>logowanie zostało odrzucone</translation>
    </message>
    <message>
        <source>the server does not answer</source>
        <translation>serwer nie odpowiada</translation>
    </message>
    <message>
        <source>the server&apos;s name is unknown</source>
        <translation>nazwa serwera jest nieznana</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>połączenie odrzucone</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>połączenie zostało utracone</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>this computer lacks Qt&apos;s PostgreSQL driver (package libqt6sql6-psql)</source>
        <translation>na tym komputerze brakuje sterownika PostgreSQL dla Qt (pakiet libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>it is not one of this login&apos;s classes</source>
        <translation>nie jest to klasa tego użytkownika</translation>
    </message>
</context>
<context>
    <name>CountingPanel</name>
    <message>
        <source>Counting object %1</source>
        <translation>Obrazek do liczenia %1</translation>
    </message>
    <message>
        <source>Empty place %1</source>
        <translation>Puste pole %1</translation>
    </message>
    <message>
        <source>Counting Objects</source>
        <translation>Obrazki do liczenia</translation>
    </message>
</context>
<context>
    <name>DrillScreen</name>
    <message>
        <source>In Order</source>
        <translation>Po kolei</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The name label&apos;s name for a screen reader; %1 is the English name of the number.</extracomment>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Feedback picture</source>
        <translation>Obrazek odpowiedzi</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Twoja odpowiedź</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Poprawna odpowiedź</translation>
    </message>
    <message>
        <source>No. Right</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>No.Wrong</source>
        <translation>Źle</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Next Number</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Od nowa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Click to hear the number</source>
        <translation>Kliknij, aby usłyszeć liczbę</translation>
    </message>
    <message>
        <source>The name list could not be rebuilt: the file %1 could not be written, read back or deleted.

%2

The built-in names and pictures are used.</source>
        <translation>Nie udało się odtworzyć listy nazw: pliku %1 nie dało się zapisać, odczytać ponownie ani usunąć.

%2

Używane są wbudowane nazwy i obrazki.</translation>
    </message>
    <message>
        <source>Very Good, Correct Answer</source>
        <translation>Bardzo dobrze, poprawna odpowiedź!</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer</source>
        <translation>Niestety, zła odpowiedź</translation>
    </message>
    <message>
        <source>Happy face: right answer</source>
        <translation>Wesoła buzia: poprawna odpowiedź</translation>
    </message>
    <message>
        <source>Sad face: wrong answer</source>
        <translation>Smutna buzia: zła odpowiedź</translation>
    </message>
    <message>
        <source>Number%1</source>
        <extracomment>The number label&apos;s name for a screen reader; %1 is the number as shown, with its leading blank.</extracomment>
        <translation>Liczba%1</translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation>Nazwa %1</translation>
    </message>
    <message>
        <source>Learn Name &amp;  Number</source>
        <translation>Nauka nazw i liczb</translation>
    </message>
    <message>
        <source>Learn Names and Numbers</source>
        <translation>Ucz się nazw i liczb</translation>
    </message>
    <message>
        <source>Select Number Range</source>
        <translation>Wybierz liczby</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Wybierz kolejność</translation>
    </message>
    <message>
        <source>Learn Name</source>
        <translation>Nauka nazw</translation>
    </message>
    <message>
        <source>Learn  Names </source>
        <translation>Ucz się nazw</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Wybierz kolejność</translation>
    </message>
    <message>
        <source>Learn Number</source>
        <translation>Nauka liczb</translation>
    </message>
    <message>
        <source>Learn  Numbers</source>
        <translation>Ucz się liczb</translation>
    </message>
    <message>
        <source>Test Name</source>
        <translation>Sprawdzian nazw</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>Wybierz liczby</translation>
    </message>
    <message>
        <source>Test Number</source>
        <translation>Sprawdzian liczb</translation>
    </message>
    <message>
        <source>Type the name of %1</source>
        <translation>Wpisz nazwę liczby %1</translation>
    </message>
    <message>
        <source>Type the number for %1</source>
        <translation>Wpisz liczbę dla %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a screen reader says of the example shown: %1 the number in digits, %2 its name.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>Poprawna odpowiedź to %1</translation>
    </message>
    <message>
        <source>Letters with accents</source>
        <translation>Litery z ogonkami, kropkami i kreskami</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer: only the accents differ</source>
        <extracomment>Said when the typed name has the right letters but not the right accents.</extracomment>
        <translation>Niestety, zła odpowiedź: różnią się tylko ogonki, kropki i kreski</translation>
    </message>
    <message>
        <source>Type %1</source>
        <extracomment>A button beside the answer box that types one letter; %1 is the letter.</extracomment>
        <translation>Wpisz %1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>The file is missing.</source>
        <translation>Brakuje pliku.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes could be written; the disk may be full.</source>
        <translation>Udało się zapisać tylko %1 z %2 bajtów; dysk może być pełny.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Plik jest pusty.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n entries; %1 are needed.</source>
        <translation>
            <numerusform>Plik ma %n wpis; potrzeba %1.</numerusform>
            <numerusform>Plik ma %n wpisy; potrzeba %1.</numerusform>
            <numerusform>Plik ma %n wpisów; potrzeba %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in the folder &quot;%2&quot;</source>
        <extracomment>%1: a file name in quotes; %2: the folder that holds it.</extracomment>
        <translation>%1 w folderze „%2”</translation>
    </message>
    <message>
        <source>Tallybird keeps each user&apos;s own copy of this file in that folder, and the folder cannot be created: %1</source>
        <translation>Tallybird trzyma w tym folderze własną kopię tego pliku każdego użytkownika, ale nie może utworzyć folderu: %1</translation>
    </message>
    <message>
        <source>Tallybird keeps each user&apos;s own copy of this file in that folder, and cannot write it there: %1</source>
        <translation>Tallybird trzyma w tym folderze własną kopię tego pliku każdego użytkownika, ale nie może jej tam zapisać: %1</translation>
    </message>
    <message>
        <source>The file holds the player&apos;s location but no choice number on its second line.</source>
        <translation>Plik zawiera położenie odtwarzacza, ale w drugim wierszu brakuje numeru wyboru.</translation>
    </message>
    <message>
        <source>The second value, &quot;%1&quot;, is not a whole number.</source>
        <translation>Druga wartość, „%1”, nie jest liczbą całkowitą.</translation>
    </message>
    <message>
        <source>The player&apos;s location holds a double quote (&quot;), which the file cannot keep.</source>
        <translation>Położenie odtwarzacza zawiera cudzysłów (&quot;), którego plik nie może przechować.</translation>
    </message>
    <message>
        <source>The player&apos;s location holds a line end, which the file cannot keep.</source>
        <translation>Położenie odtwarzacza zawiera koniec wiersza, którego plik nie może przechować.</translation>
    </message>
    <message>
        <source>Tallybird cannot start because of the file %1.

%2</source>
        <translation>Tallybird nie może się uruchomić z powodu pliku %1.

%2</translation>
    </message>
    <message>
        <source>The file cannot be deleted: %1</source>
        <translation>Nie można usunąć pliku: %1</translation>
    </message>
    <message>
        <source>It is a link to another file, and Tallybird does not write through links here.</source>
        <translation>To dowiązanie do innego pliku, a Tallybird nie zapisuje tutaj przez dowiązania.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
</context>
<context>
    <name>HelpScreen</name>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Wybierz pokaz albo ćwiczenie.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Inne programy znajdziesz na:  </translation>
    </message>
    <message>
        <source>4. This program was designed by Quillmoor</source>
        <translation>4. Ten program zaprojektował Quillmoor</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Pytania wysyłaj do:</translation>
    </message>
    <message>
        <source>Name Help</source>
        <translation>Pomoc: nazwy</translation>
    </message>
    <message>
        <source>1. Select the range of numbers to be learned.</source>
        <translation>1. Wybierz liczby, których chcesz się uczyć.</translation>
    </message>
    <message>
        <source>2. Click the NEXT button to get the next number</source>
        <translation>2. Kliknij DALEJ, aby zobaczyć następną liczbę.</translation>
    </message>
    <message>
        <source>3. Use the START OVER button to start over.</source>
        <translation>3. Kliknij OD NOWA, aby zacząć od początku.</translation>
    </message>
    <message>
        <source>4. Use the IN ORDER selection for sequential numbers.</source>
        <translation>4. Wybierz PO KOLEI, aby liczby szły jedna po drugiej.</translation>
    </message>
    <message>
        <source>5. Use the MIXED selection  to scramble the numbers.</source>
        <translation>5. Wybierz LOSOWO, aby pomieszać liczby.</translation>
    </message>
    <message>
        <source>6. Click on the Number, Name, or Counting Objects to hear the number.</source>
        <translation>6. Kliknij liczbę, nazwę albo obrazki do liczenia, aby usłyszeć liczbę.</translation>
    </message>
    <message>
        <source>1. Select the number range.</source>
        <translation>1. Wybierz liczby.</translation>
    </message>
    <message>
        <source>2. Type the name of the number in the box.</source>
        <translation>2. Wpisz nazwę liczby w pole.</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer.</source>
        <translation>3. Kliknij SPRAWDŹ, aby zobaczyć poprawną odpowiedź.</translation>
    </message>
    <message>
        <source>Number Help</source>
        <translation>Pomoc: liczby</translation>
    </message>
    <message>
        <source>1. Select the number range .</source>
        <translation>1. Wybierz liczby.</translation>
    </message>
    <message>
        <source>2. Type the number in the box.</source>
        <translation>2. Wpisz liczbę w pole.</translation>
    </message>
    <message>
        <source>Test Name Help</source>
        <translation>Pomoc: sprawdzian nazw</translation>
    </message>
    <message>
        <source>2. Type the name in the box.</source>
        <translation>2. Wpisz nazwę w pole.</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer and update your score.</source>
        <translation>3. Kliknij SPRAWDŹ, aby zobaczyć poprawną odpowiedź i swój wynik.</translation>
    </message>
    <message>
        <source>Test Number Help</source>
        <translation>Pomoc: sprawdzian liczb</translation>
    </message>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Pomoc 1 -- Informacje ogólne</translation>
    </message>
    <message>
        <source>Help Learn</source>
        <translation>Pomoc: nazwy</translation>
    </message>
    <message>
        <source>Help Name</source>
        <translation>Pomoc: nazwy</translation>
    </message>
    <message>
        <source>Help Number</source>
        <translation>Pomoc: liczby</translation>
    </message>
    <message>
        <source>Help Test Name</source>
        <translation>Pomoc: sprawdzian nazw</translation>
    </message>
    <message>
        <source>Help Test Number </source>
        <translation>Pomoc: sprawdzian liczb</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>1. Tallybird %1, copyright Quillmoor.</source>
        <translation>1. Tallybird %1, © Quillmoor.</translation>
    </message>
    <message>
        <source>Progress Help</source>
        <translation>Pomoc: postępy</translation>
    </message>
    <message>
        <source>1. Each square is a number. Its colour and its mark say how well you know it.</source>
        <translation>1. Każdy kwadracik to liczba. Jego kolor i znak mówią, jak dobrze ją znasz.</translation>
    </message>
    <message>
        <source>2. Click a square, or press Space, to hear the number.</source>
        <translation>2. Kliknij kwadracik albo naciśnij spację, aby usłyszeć liczbę.</translation>
    </message>
    <message>
        <source>3. Use Save for the teacher to write your answers to a file.</source>
        <translation>3. Kliknij ZAPISZ DLA NAUCZYCIELA, aby zapisać swoje odpowiedzi w pliku.</translation>
    </message>
    <message>
        <source>4. Check the box to practise the numbers you missed more often in Mixed.</source>
        <translation>4. Zaznacz pole, aby w trybie LOSOWO częściej ćwiczyć liczby, które ci nie wyszły.</translation>
    </message>
    <message>
        <source>Help Progress</source>
        <translation>Pomoc: postępy</translation>
    </message>
</context>
<context>
    <name>LinkLabel</name>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Otwiera %1 w przeglądarce</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Learn Name and Number</source>
        <translation>Nauka nazw i liczb</translation>
    </message>
    <message>
        <source>Learn Name</source>
        <translation>Nauka nazw</translation>
    </message>
    <message>
        <source>Learn Number</source>
        <translation>Nauka liczb</translation>
    </message>
    <message>
        <source>Test Name</source>
        <translation>Sprawdzian nazw</translation>
    </message>
    <message>
        <source>Test Number</source>
        <translation>Sprawdzian liczb</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postępy</translation>
    </message>
</context>
<context>
    <name>PlaySound</name>
    <message>
        <source>Check the SetUp Program for the proper path to your sound program</source>
        <translation>Sprawdź w Ustawieniach ścieżkę do programu dźwiękowego.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Your acceptance could not be saved in %1 (%2).

Tallybird will ask again at the next start.</source>
        <translation>Nie udało się zapisać twojej zgody w %1 (%2).

Tallybird zapyta ponownie przy następnym uruchomieniu.</translation>
    </message>
</context>
<context>
    <name>ProgramFolders</name>
    <message>
        <source>&quot;%1&quot; is a link to a folder that does not exist (&quot;%2&quot;).</source>
        <translation>„%1” to dowiązanie do folderu, który nie istnieje („%2”).</translation>
    </message>
</context>
<context>
    <name>ProgressExport</name>
    <message>
        <source>The answers could not be written to standard output: %1</source>
        <translation>Nie udało się zapisać odpowiedzi na standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; cannot be exported: %2.</source>
        <translation>Nie można wyeksportować klasy „%1”: %2.</translation>
    </message>
    <message>
        <source>no school&apos;s server is named in libpq&apos;s service file (service &quot;tallybird&quot;)</source>
        <translation>plik usług libpq nie wskazuje serwera szkoły (usługa „tallybird”)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Nie można zapisać pliku „%1”: %2</translation>
    </message>
</context>
<context>
    <name>ProgressJournal</name>
    <message>
        <source>another running Tallybird held it locked for too long</source>
        <translation>inny uruchomiony Tallybird zbyt długo trzymał go zablokowanym</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>Answers cannot be kept in &quot;%1&quot; in the folder &quot;%2&quot;: %3.</source>
        <translation>Nie można przechowywać odpowiedzi w „%1” w folderze „%2”: %3.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was not a journal of answers: it was kept as &quot;%3&quot; and a new journal was started.</source>
        <translation>Plik „%1” w folderze „%2” nie był dziennikiem odpowiedzi: zachowano go jako „%3” i rozpoczęto nowy dziennik.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was written by a newer Tallybird: answers are not kept, and this one leaves the file as it is.</source>
        <translation>Plik „%1” w folderze „%2” został zapisany przez nowszy Tallybird: odpowiedzi nie są przechowywane, a ten program zostawia plik bez zmian.</translation>
    </message>
    <message>
        <source>The answers in &quot;%1&quot; in the folder &quot;%2&quot; cannot be read: %3.</source>
        <translation>Nie można odczytać odpowiedzi z „%1” w folderze „%2”: %3.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; cannot be used as a journal of answers and cannot be moved aside (%3): answers are not kept.</source>
        <translation>Plik „%1” w folderze „%2” nie może służyć jako dziennik odpowiedzi i nie można go odłożyć na bok (%3): odpowiedzi nie są przechowywane.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was damaged: it was kept as &quot;%3&quot;, and a new journal was started. Answers that could still be read from it and were carried over: %4.</source>
        <translation>Plik „%1” w folderze „%2” był uszkodzony: zachowano go jako „%3” i rozpoczęto nowy dziennik. Odpowiedzi, które dało się jeszcze odczytać i przeniesiono: %4.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Nie udało się zapisać pliku „%1”: %2</translation>
    </message>
</context>
<context>
    <name>ProgressScreen</name>
    <message>
        <source>missed</source>
        <translation>źle</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>uczę się</translation>
    </message>
    <message>
        <source>known</source>
        <translation>umiem</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>jeszcze nie było</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postępy</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nazwy</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Liczby</translation>
    </message>
    <message>
        <source>Mixed brings back the numbers I missed</source>
        <translation>Tryb Losowo wraca do moich pomyłek</translation>
    </message>
    <message>
        <source>Save for the teacher…</source>
        <translation>Zapisz dla nauczyciela…</translation>
    </message>
    <message>
        <source>Forget my answers…</source>
        <translation>Zapomnij odpowiedzi…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1, %2: not asked yet</source>
        <translation>%1, %2: jeszcze nie było</translation>
    </message>
    <message>
        <source>%1, %2: %3, %4 of %5 right</source>
        <translation>%1, %2: %3, dobrze %4 z %5</translation>
    </message>
    <message>
        <source>Known: %1 of %2</source>
        <translation>Umiem: %1 z %2</translation>
    </message>
    <message>
        <source>Save for the teacher</source>
        <translation>Zapisz dla nauczyciela</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Forget every answer kept for this user? The pictures of the names and the numbers start again from &quot;not asked yet&quot;.</source>
        <translation>Zapomnieć wszystkich odpowiedzi zapisanych dla tego użytkownika? Obrazki nazw i liczb znów zaczną od „jeszcze nie było”.</translation>
    </message>
    <message>
        <source>The answers could not be forgotten: %1</source>
        <translation>Nie udało się zapomnieć odpowiedzi: %1</translation>
    </message>
    <message>
        <source>Saved for the teacher as &quot;%1&quot;.</source>
        <translation>Zapisano dla nauczyciela jako „%1”.</translation>
    </message>
    <message>
        <source>Numbers in:</source>
        <translation>Liczby w języku:</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Question</source>
        <translation>Znak zapytania</translation>
    </message>
</context>
<context>
    <name>ReadOnlyJournal</name>
    <message>
        <source>Only the learner saves their own answers.</source>
        <translation>Tylko uczeń zapisuje własne odpowiedzi.</translation>
    </message>
</context>
<context>
    <name>SetUpScreen</name>
    <message>
        <source>Sound Off</source>
        <translation>Dźwięk wyłączony</translation>
    </message>
    <message>
        <source>Location of Music Program</source>
        <translation>Położenie odtwarzacza</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Sound SetUp</source>
        <translation>Ustawienia dźwięku</translation>
    </message>
    <message>
        <source>Windows Version</source>
        <translation>Wersja Windows</translation>
    </message>
    <message>
        <source>Sound Test</source>
        <translation>Test dźwięku</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The sound settings could not be read from %1.

%2

The screen shows the sound settings in use now; a sound test answered with Yes saves them in the file again.</source>
        <translation>Nie udało się odczytać ustawień dźwięku z %1.

%2

Ekran pokazuje ustawienia dźwięku używane teraz; test dźwięku z odpowiedzią Tak zapisze je ponownie w pliku.</translation>
    </message>
    <message>
        <source>The Sound is Off</source>
        <translation>Dźwięk jest wyłączony</translation>
    </message>
    <message>
        <source>Please input the name and location of your music player</source>
        <translation>Wpisz nazwę i położenie swojego odtwarzacza muzyki</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Przykład:</translation>
    </message>
    <message>
        <source>If you are not sure,Cancel your input</source>
        <translation>Jeśli nie wiesz, kliknij Anuluj</translation>
    </message>
    <message>
        <source>Music Player Name and Location </source>
        <translation>Nazwa i położenie odtwarzacza muzyki</translation>
    </message>
    <message>
        <source>The location of the music player cannot hold a double quote (&quot;).

Type the location without quotes; blanks in it need none.</source>
        <translation>Położenie odtwarzacza muzyki nie może zawierać cudzysłowu (&quot;).

Wpisz położenie bez cudzysłowów; spacje ich nie potrzebują.</translation>
    </message>
    <message>
        <source>The location of the music player cannot hold a line end.

Type the location on one line, without pressing Enter in it or pasting a line break.</source>
        <translation>Położenie odtwarzacza muzyki nie może zawierać końca wiersza.

Wpisz położenie w jednym wierszu, bez naciskania Enter i bez wklejania podziału wiersza.</translation>
    </message>
    <message>
        <source>Did you hear sound?</source>
        <translation>Czy słychać dźwięk?</translation>
    </message>
    <message>
        <source>The sound settings could not be saved in %1: %2

The choice stays in effect until Tallybird ends.</source>
        <translation>Nie udało się zapisać ustawień dźwięku w %1: %2

Wybór obowiązuje do zamknięcia programu Tallybird.</translation>
    </message>
</context>
<context>
    <name>StartRequest</name>
    <message>
        <source>Learn the numbers from 0 to 100 and their English names.</source>
        <translation>Ucz się liczb od 0 do 100 i ich angielskich nazw.</translation>
    </message>
    <message>
        <source>Write what the learner knows to FILE, for the teacher, and end.</source>
        <translation>Zapisuje do FILE, co umie uczeń, dla nauczyciela, i kończy działanie.</translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot; for more information.
</source>
        <translation>%1: %2
Wpisz „%1 --help”, aby dowiedzieć się więcej.
</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Użycie: %1 [opcje]</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>--export-progress needs the name of a file.</source>
        <translation>--export-progress wymaga nazwy pliku.</translation>
    </message>
    <message>
        <source>With --export-progress: write every learner of the class NAME on the school&apos;s server instead, for its teacher.</source>
        <translation>Z --export-progress: zapisz zamiast tego wszystkich uczniów klasy NAME z serwera szkoły, dla nauczyciela.</translation>
    </message>
    <message>
        <source>--class needs the name of a class.</source>
        <translation>--class wymaga nazwy klasy.</translation>
    </message>
    <message>
        <source>--class goes with --export-progress.</source>
        <translation>--class używa się razem z --export-progress.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Delete this file, and at the next start Tallybird takes a fresh copy of it from the installation.</source>
        <translation>Usuń ten plik, a przy następnym uruchomieniu Tallybird weźmie jego świeżą kopię z instalacji.</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informacje o systemie są teraz niedostępne</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Witaj</translation>
    </message>
</context>
</TS>
