<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutScreen</name>
    <message>
        <source>%1 emblem</source>
        <translation>Emblème de %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Made by Quillmoor</source>
        <translation>Créé par Quillmoor</translation>
    </message>
    <message>
        <source>Tallybird is offered as it is, without warranty of any kind.</source>
        <translation>Tallybird est fourni tel quel, sans aucune garantie.</translation>
    </message>
    <message>
        <source>Voices of other languages: %1</source>
        <translation>Voix des autres langues : %1</translation>
    </message>
</context>
<context>
    <name>AgreeScreen</name>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Lis le contrat de licence pour continuer.</translation>
    </message>
    <message>
        <source>License agreement text</source>
        <translation>Texte du contrat de licence</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>J&apos;accepte les termes de la licence.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>Je n&apos;accepte pas les termes de la licence.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Your answer to the License Agreement</source>
        <translation>Votre réponse au contrat de licence</translation>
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
        <translation>jamais</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>My classes</source>
        <translation>Mes classes</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Classe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Skill:</source>
        <translation>&amp;Savoir-faire&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Numbers in:</source>
        <translation>&amp;Nombres en&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Sus</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Manqués</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>Dernière réponse</translation>
    </message>
    <message>
        <source>Numbers 0 to 100</source>
        <translation>Nombres de 0 à 100</translation>
    </message>
    <message>
        <source>Missed by the most:</source>
        <translation>Manqués par le plus d&apos;élèves&#xa0;:</translation>
    </message>
    <message>
        <source>Missed by the most</source>
        <translation>Manqués par le plus d&apos;élèves</translation>
    </message>
    <message>
        <source>&amp;Back to the class</source>
        <translation>&amp;Retour à la classe</translation>
    </message>
    <message>
        <source>Save the class for the teacher…</source>
        <translation>Enregistrer la classe pour l&apos;enseignant…</translation>
    </message>
    <message>
        <source>Reading the class…</source>
        <translation>Lecture de la classe…</translation>
    </message>
    <message>
        <source>The school&apos;s server names no class of yours.</source>
        <translation>Le serveur de l&apos;école ne vous attribue aucune classe.</translation>
    </message>
    <message>
        <source>The class cannot be read: %1</source>
        <translation>La classe ne peut pas être lue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Known: %1 of %2</source>
        <translation>Sus&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>%1: known %2 of %3, %4 missed, last answer %5</source>
        <translation>%1&#xa0;: %2 sus sur %3, %4 manqués, dernière réponse %5</translation>
    </message>
    <message>
        <source>%1 known, %2 learning, %3 missed, %4 not asked yet</source>
        <translation>%1 sus, %2 en cours, %3 manqués, %4 pas encore demandés</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1&#xa0;: %2 sur %3</translation>
    </message>
    <message>
        <source>%1, as the learner sees it</source>
        <translation>%1, comme l&apos;élève le voit</translation>
    </message>
    <message>
        <source>Save the class for the teacher</source>
        <translation>Enregistrer la classe pour l&apos;enseignant</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>The class was saved as &quot;%1&quot;.</source>
        <translation>La classe a été enregistrée sous «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ClassroomLink</name>
    <message>
        <source>One answer waits for the school&apos;s server: %1</source>
        <translation>Une réponse attend le serveur de l&apos;école&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers wait for the school&apos;s server: %1</source>
        <translation>
            <numerusform>%n réponse attend le serveur de l&apos;école&#xa0;: %1</numerusform>
            <numerusform>%n réponses attendent le serveur de l&apos;école&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassroomWorker</name>
    <message>
        <source>the server is too slow</source>
        <translation>le serveur est trop lent</translation>
    </message>
    <message>
        <source>the server does not let this learner send answers</source>
        <translation>le serveur ne permet pas à cet élève d&apos;envoyer des réponses</translation>
    </message>
    <message>
        <source>the server holds another version of the classroom&apos;s tables</source>
        <translation>le serveur a une autre version des tables de la classe</translation>
    </message>
    <message>
        <source>the server refused an answer</source>
        <translation>le serveur a refusé une réponse</translation>
    </message>
    <message>
        <source>the login was refused</source>
        <translation>la connexion a été refusée à cet utilisateur</translation>
    </message>
    <message>
        <source>the server does not answer</source>
        <translation>le serveur ne répond pas</translation>
    </message>
    <message>
        <source>the server&apos;s name is unknown</source>
        <translation>le nom du serveur est inconnu</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>connexion refusée</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>la connexion a été perdue</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>this computer lacks Qt&apos;s PostgreSQL driver (package libqt6sql6-psql)</source>
        <translation>il manque à cet ordinateur le pilote PostgreSQL de Qt (paquet libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>it is not one of this login&apos;s classes</source>
        <translation>ce n&apos;est pas une classe de cet utilisateur</translation>
    </message>
</context>
<context>
    <name>CountingPanel</name>
    <message>
        <source>Counting object %1</source>
        <translation>Objet à compter %1</translation>
    </message>
    <message>
        <source>Empty place %1</source>
        <translation>Case vide %1</translation>
    </message>
    <message>
        <source>Counting Objects</source>
        <translation>Objets à compter</translation>
    </message>
</context>
<context>
    <name>DrillScreen</name>
    <message>
        <source>In Order</source>
        <translation>À la suite</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Mélangés</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The name label&apos;s name for a screen reader; %1 is the English name of the number.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Feedback picture</source>
        <translation>Image de la réponse</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>No. Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>No.Wrong</source>
        <translation>Fausses</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>En tout</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Next Number</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Click to hear the number</source>
        <translation>Clique pour entendre le nombre</translation>
    </message>
    <message>
        <source>The name list could not be rebuilt: the file %1 could not be written, read back or deleted.

%2

The built-in names and pictures are used.</source>
        <translation>La liste des noms n&apos;a pas pu être refaite&#xa0;: le fichier %1 n&apos;a pas pu être écrit, relu ou supprimé.

%2

Les noms et les images intégrés sont utilisés.</translation>
    </message>
    <message>
        <source>Very Good, Correct Answer</source>
        <translation>Très bien, bonne réponse&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer</source>
        <translation>Dommage, mauvaise réponse</translation>
    </message>
    <message>
        <source>Happy face: right answer</source>
        <translation>Visage content&#xa0;: bonne réponse</translation>
    </message>
    <message>
        <source>Sad face: wrong answer</source>
        <translation>Visage triste&#xa0;: mauvaise réponse</translation>
    </message>
    <message>
        <source>Number%1</source>
        <extracomment>The number label&apos;s name for a screen reader; %1 is the number as shown, with its leading blank.</extracomment>
        <translation>Nombre%1</translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation>Nom %1</translation>
    </message>
    <message>
        <source>Learn Name &amp;  Number</source>
        <translation>Apprendre noms et nombres</translation>
    </message>
    <message>
        <source>Learn Names and Numbers</source>
        <translation>Apprends les noms et les nombres</translation>
    </message>
    <message>
        <source>Select Number Range</source>
        <translation>Choisis les nombres</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Choisis l&apos;ordre</translation>
    </message>
    <message>
        <source>Learn Name</source>
        <translation>Apprendre les noms</translation>
    </message>
    <message>
        <source>Learn  Names </source>
        <translation>Apprends les noms</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Choisis l&apos;ordre</translation>
    </message>
    <message>
        <source>Learn Number</source>
        <translation>Apprendre les nombres</translation>
    </message>
    <message>
        <source>Learn  Numbers</source>
        <translation>Apprends les nombres</translation>
    </message>
    <message>
        <source>Test Name</source>
        <translation>Test des noms</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>Choisis les nombres</translation>
    </message>
    <message>
        <source>Test Number</source>
        <translation>Test des nombres</translation>
    </message>
    <message>
        <source>Type the name of %1</source>
        <translation>Écris le nom de %1</translation>
    </message>
    <message>
        <source>Type the number for %1</source>
        <translation>Écris le nombre pour %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a screen reader says of the example shown: %1 the number in digits, %2 its name.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>La bonne réponse est %1</translation>
    </message>
    <message>
        <source>Letters with accents</source>
        <translation>Lettres accentuées</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer: only the accents differ</source>
        <extracomment>Said when the typed name has the right letters but not the right accents.</extracomment>
        <translation>Dommage, mauvaise réponse&#xa0;: seuls les accents sont différents</translation>
    </message>
    <message>
        <source>Type %1</source>
        <extracomment>A button beside the answer box that types one letter; %1 is the letter.</extracomment>
        <translation>Taper %1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>The file is missing.</source>
        <translation>Le fichier est absent.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Le fichier ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes could be written; the disk may be full.</source>
        <translation>Seuls %1 octets sur %2 ont pu être écrits&#xa0;; le disque est peut-être plein.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n entries; %1 are needed.</source>
        <translation>
            <numerusform>Le fichier contient %n entrée&#xa0;; il en faut %1.</numerusform>
            <numerusform>Le fichier contient %n entrées&#xa0;; il en faut %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in the folder &quot;%2&quot;</source>
        <extracomment>%1: a file name in quotes; %2: the folder that holds it.</extracomment>
        <translation>%1 dans le dossier «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Tallybird keeps each user&apos;s own copy of this file in that folder, and the folder cannot be created: %1</source>
        <translation>Tallybird garde dans ce dossier la copie de ce fichier propre à chaque utilisateur, mais le dossier ne peut pas être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tallybird keeps each user&apos;s own copy of this file in that folder, and cannot write it there: %1</source>
        <translation>Tallybird garde dans ce dossier la copie de ce fichier propre à chaque utilisateur, mais ne peut pas l&apos;y écrire&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file holds the player&apos;s location but no choice number on its second line.</source>
        <translation>Le fichier contient l&apos;emplacement du lecteur, mais pas de numéro de choix sur sa deuxième ligne.</translation>
    </message>
    <message>
        <source>The second value, &quot;%1&quot;, is not a whole number.</source>
        <translation>La deuxième valeur, «&#xa0;%1&#xa0;», n&apos;est pas un nombre entier.</translation>
    </message>
    <message>
        <source>The player&apos;s location holds a double quote (&quot;), which the file cannot keep.</source>
        <translation>L&apos;emplacement du lecteur contient un guillemet droit (&quot;), que le fichier ne peut pas garder.</translation>
    </message>
    <message>
        <source>The player&apos;s location holds a line end, which the file cannot keep.</source>
        <translation>L&apos;emplacement du lecteur contient une fin de ligne, que le fichier ne peut pas garder.</translation>
    </message>
    <message>
        <source>Tallybird cannot start because of the file %1.

%2</source>
        <translation>Tallybird ne peut pas démarrer à cause du fichier %1.

%2</translation>
    </message>
    <message>
        <source>The file cannot be deleted: %1</source>
        <translation>Le fichier ne peut pas être supprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>It is a link to another file, and Tallybird does not write through links here.</source>
        <translation>C&apos;est un lien vers un autre fichier, et Tallybird n&apos;écrit pas à travers les liens ici.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>HelpScreen</name>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Choisis la démonstration ou l&apos;entraînement.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. D&apos;autres logiciels sur&#xa0;:  </translation>
    </message>
    <message>
        <source>4. This program was designed by Quillmoor</source>
        <translation>4. Ce programme a été conçu par Quillmoor</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Pour toute question, écris à&#xa0;:</translation>
    </message>
    <message>
        <source>Name Help</source>
        <translation>Aide sur les noms</translation>
    </message>
    <message>
        <source>1. Select the range of numbers to be learned.</source>
        <translation>1. Choisis les nombres à apprendre.</translation>
    </message>
    <message>
        <source>2. Click the NEXT button to get the next number</source>
        <translation>2. Clique sur SUIVANT pour voir le nombre suivant.</translation>
    </message>
    <message>
        <source>3. Use the START OVER button to start over.</source>
        <translation>3. Clique sur RECOMMENCER pour tout reprendre.</translation>
    </message>
    <message>
        <source>4. Use the IN ORDER selection for sequential numbers.</source>
        <translation>4. Choisis À LA SUITE pour avoir les nombres dans l&apos;ordre.</translation>
    </message>
    <message>
        <source>5. Use the MIXED selection  to scramble the numbers.</source>
        <translation>5. Choisis MÉLANGÉS pour mélanger les nombres.</translation>
    </message>
    <message>
        <source>6. Click on the Number, Name, or Counting Objects to hear the number.</source>
        <translation>6. Clique sur le nombre, le nom ou les objets à compter pour entendre le nombre.</translation>
    </message>
    <message>
        <source>1. Select the number range.</source>
        <translation>1. Choisis les nombres.</translation>
    </message>
    <message>
        <source>2. Type the name of the number in the box.</source>
        <translation>2. Écris le nom du nombre dans la case.</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer.</source>
        <translation>3. Clique sur VÉRIFIER pour voir la bonne réponse.</translation>
    </message>
    <message>
        <source>Number Help</source>
        <translation>Aide sur les nombres</translation>
    </message>
    <message>
        <source>1. Select the number range .</source>
        <translation>1. Choisis les nombres.</translation>
    </message>
    <message>
        <source>2. Type the number in the box.</source>
        <translation>2. Écris le nombre dans la case.</translation>
    </message>
    <message>
        <source>Test Name Help</source>
        <translation>Aide du test des noms</translation>
    </message>
    <message>
        <source>2. Type the name in the box.</source>
        <translation>2. Écris le nom dans la case.</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer and update your score.</source>
        <translation>3. Clique sur VÉRIFIER pour voir la bonne réponse et ton score.</translation>
    </message>
    <message>
        <source>Test Number Help</source>
        <translation>Aide du test des nombres</translation>
    </message>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Aide 1 -- Informations générales</translation>
    </message>
    <message>
        <source>Help Learn</source>
        <translation>Aide sur les noms</translation>
    </message>
    <message>
        <source>Help Name</source>
        <translation>Aide sur les noms</translation>
    </message>
    <message>
        <source>Help Number</source>
        <translation>Aide sur les nombres</translation>
    </message>
    <message>
        <source>Help Test Name</source>
        <translation>Aide du test des noms</translation>
    </message>
    <message>
        <source>Help Test Number </source>
        <translation>Aide du test des nombres</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>1. Tallybird %1, copyright Quillmoor.</source>
        <translation>1. Tallybird %1, © Quillmoor.</translation>
    </message>
    <message>
        <source>Progress Help</source>
        <translation>Aide sur les progrès</translation>
    </message>
    <message>
        <source>1. Each square is a number. Its colour and its mark say how well you know it.</source>
        <translation>1. Chaque case est un nombre. Sa couleur et sa marque disent si tu le connais bien.</translation>
    </message>
    <message>
        <source>2. Click a square, or press Space, to hear the number.</source>
        <translation>2. Clique sur une case, ou appuie sur Espace, pour entendre le nombre.</translation>
    </message>
    <message>
        <source>3. Use Save for the teacher to write your answers to a file.</source>
        <translation>3. Clique sur ENREGISTRER POUR L&apos;ENSEIGNANT pour écrire tes réponses dans un fichier.</translation>
    </message>
    <message>
        <source>4. Check the box to practise the numbers you missed more often in Mixed.</source>
        <translation>4. Coche la case pour revoir plus souvent dans MÉLANGÉS les nombres que tu as ratés.</translation>
    </message>
    <message>
        <source>Help Progress</source>
        <translation>Aide sur les progrès</translation>
    </message>
</context>
<context>
    <name>LinkLabel</name>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Ouvre %1 dans le navigateur web</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Learn Name and Number</source>
        <translation>Apprendre noms et nombres</translation>
    </message>
    <message>
        <source>Learn Name</source>
        <translation>Apprendre les noms</translation>
    </message>
    <message>
        <source>Learn Number</source>
        <translation>Apprendre les nombres</translation>
    </message>
    <message>
        <source>Test Name</source>
        <translation>Test des noms</translation>
    </message>
    <message>
        <source>Test Number</source>
        <translation>Test des nombres</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
</context>
<context>
    <name>PlaySound</name>
    <message>
        <source>Check the SetUp Program for the proper path to your sound program</source>
        <translation>Vérifie dans les Réglages le chemin de ton programme de son.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Your acceptance could not be saved in %1 (%2).

Tallybird will ask again at the next start.</source>
        <translation>Ton accord n&apos;a pas pu être enregistré dans %1 (%2).

Tallybird te le redemandera au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>ProgramFolders</name>
    <message>
        <source>&quot;%1&quot; is a link to a folder that does not exist (&quot;%2&quot;).</source>
        <translation>«&#xa0;%1&#xa0;» est un lien vers un dossier qui n&apos;existe pas («&#xa0;%2&#xa0;»).</translation>
    </message>
</context>
<context>
    <name>ProgressExport</name>
    <message>
        <source>The answers could not be written to standard output: %1</source>
        <translation>Les réponses n&apos;ont pas pu être écrites sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; cannot be exported: %2.</source>
        <translation>La classe «&#xa0;%1&#xa0;» ne peut pas être exportée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>no school&apos;s server is named in libpq&apos;s service file (service &quot;tallybird&quot;)</source>
        <translation>aucun serveur d&apos;école n&apos;est nommé dans le fichier de services de libpq (service «&#xa0;tallybird&#xa0;»)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ProgressJournal</name>
    <message>
        <source>another running Tallybird held it locked for too long</source>
        <translation>un autre Tallybird en marche l&apos;a gardé verrouillé trop longtemps</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>Answers cannot be kept in &quot;%1&quot; in the folder &quot;%2&quot;: %3.</source>
        <translation>Les réponses ne peuvent pas être gardées dans «&#xa0;%1&#xa0;» dans le dossier «&#xa0;%2&#xa0;»&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was not a journal of answers: it was kept as &quot;%3&quot; and a new journal was started.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» du dossier «&#xa0;%2&#xa0;» n&apos;était pas un journal de réponses&#xa0;: il a été gardé sous le nom «&#xa0;%3&#xa0;» et un nouveau journal a été commencé.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was written by a newer Tallybird: answers are not kept, and this one leaves the file as it is.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» du dossier «&#xa0;%2&#xa0;» a été écrit par un Tallybird plus récent&#xa0;: les réponses ne sont pas gardées, et celui-ci laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>The answers in &quot;%1&quot; in the folder &quot;%2&quot; cannot be read: %3.</source>
        <translation>Les réponses de «&#xa0;%1&#xa0;» dans le dossier «&#xa0;%2&#xa0;» ne peuvent pas être lues&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; cannot be used as a journal of answers and cannot be moved aside (%3): answers are not kept.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» du dossier «&#xa0;%2&#xa0;» ne peut pas servir de journal de réponses et ne peut pas être mis de côté (%3)&#xa0;: les réponses ne sont pas gardées.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was damaged: it was kept as &quot;%3&quot;, and a new journal was started. Answers that could still be read from it and were carried over: %4.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» du dossier «&#xa0;%2&#xa0;» était endommagé&#xa0;: il a été gardé sous le nom «&#xa0;%3&#xa0;», et un nouveau journal a été commencé. Réponses qui pouvaient encore y être lues et ont été reprises&#xa0;: %4.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ProgressScreen</name>
    <message>
        <source>missed</source>
        <translation>raté</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>known</source>
        <translation>connu</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>pas encore demandé</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Mixed brings back the numbers I missed</source>
        <translation>Revoir mes nombres ratés dans Mélangés</translation>
    </message>
    <message>
        <source>Save for the teacher…</source>
        <translation>Enregistrer pour l&apos;enseignant…</translation>
    </message>
    <message>
        <source>Forget my answers…</source>
        <translation>Oublier mes réponses…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>%1, %2: not asked yet</source>
        <translation>%1, %2&#xa0;: pas encore demandé</translation>
    </message>
    <message>
        <source>%1, %2: %3, %4 of %5 right</source>
        <translation>%1, %2&#xa0;: %3, juste %4 fois sur %5</translation>
    </message>
    <message>
        <source>Known: %1 of %2</source>
        <translation>Connus&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Save for the teacher</source>
        <translation>Enregistrer pour l&apos;enseignant</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Forget every answer kept for this user? The pictures of the names and the numbers start again from &quot;not asked yet&quot;.</source>
        <translation>Oublier toutes les réponses gardées pour cet utilisateur&#xa0;? Les images des noms et des nombres repartent de «&#xa0;pas encore demandé&#xa0;».</translation>
    </message>
    <message>
        <source>The answers could not be forgotten: %1</source>
        <translation>Les réponses n&apos;ont pas pu être oubliées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saved for the teacher as &quot;%1&quot;.</source>
        <translation>Enregistré pour l&apos;enseignant sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Numbers in:</source>
        <translation>Nombres en&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Question</source>
        <translation>Point d&apos;interrogation</translation>
    </message>
</context>
<context>
    <name>ReadOnlyJournal</name>
    <message>
        <source>Only the learner saves their own answers.</source>
        <translation>Seul l&apos;élève enregistre ses propres réponses.</translation>
    </message>
</context>
<context>
    <name>SetUpScreen</name>
    <message>
        <source>Sound Off</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Location of Music Program</source>
        <translation>Emplacement du lecteur</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Sound SetUp</source>
        <translation>Réglage du son</translation>
    </message>
    <message>
        <source>Windows Version</source>
        <translation>Version de Windows</translation>
    </message>
    <message>
        <source>Sound Test</source>
        <translation>Tester le son</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>The sound settings could not be read from %1.

%2

The screen shows the sound settings in use now; a sound test answered with Yes saves them in the file again.</source>
        <translation>Les réglages du son n&apos;ont pas pu être lus dans %1.

%2

L&apos;écran montre les réglages du son utilisés maintenant&#xa0;; un test du son suivi de Oui les enregistre à nouveau dans le fichier.</translation>
    </message>
    <message>
        <source>The Sound is Off</source>
        <translation>Le son est coupé</translation>
    </message>
    <message>
        <source>Please input the name and location of your music player</source>
        <translation>Écris le nom et l&apos;emplacement de ton lecteur de musique</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemple&#xa0;:</translation>
    </message>
    <message>
        <source>If you are not sure,Cancel your input</source>
        <translation>Si tu n&apos;es pas sûr, clique sur Annuler</translation>
    </message>
    <message>
        <source>Music Player Name and Location </source>
        <translation>Nom et emplacement du lecteur de musique</translation>
    </message>
    <message>
        <source>The location of the music player cannot hold a double quote (&quot;).

Type the location without quotes; blanks in it need none.</source>
        <translation>L&apos;emplacement du lecteur de musique ne peut pas contenir de guillemet droit (&quot;).

Écris l&apos;emplacement sans guillemets&#xa0;; les espaces n&apos;en ont pas besoin.</translation>
    </message>
    <message>
        <source>The location of the music player cannot hold a line end.

Type the location on one line, without pressing Enter in it or pasting a line break.</source>
        <translation>L&apos;emplacement du lecteur de musique ne peut pas contenir de fin de ligne.

Écris l&apos;emplacement sur une seule ligne, sans appuyer sur Entrée ni coller de saut de ligne.</translation>
    </message>
    <message>
        <source>Did you hear sound?</source>
        <translation>As-tu entendu le son&#xa0;?</translation>
    </message>
    <message>
        <source>The sound settings could not be saved in %1: %2

The choice stays in effect until Tallybird ends.</source>
        <translation>Les réglages du son n&apos;ont pas pu être enregistrés dans %1&#xa0;: %2

Le choix reste valable jusqu&apos;à la fermeture de Tallybird.</translation>
    </message>
</context>
<context>
    <name>StartRequest</name>
    <message>
        <source>Learn the numbers from 0 to 100 and their English names.</source>
        <translation>Apprendre les nombres de 0 à 100 et leurs noms en anglais.</translation>
    </message>
    <message>
        <source>Write what the learner knows to FILE, for the teacher, and end.</source>
        <translation>Écrit dans FILE ce que l&apos;élève sait, pour l&apos;enseignant, puis s&apos;arrête.</translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot; for more information.
</source>
        <translation>%1&#xa0;: %2
Essaie «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilisation&#xa0;: %1 [options]</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Argument inattendu&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--export-progress needs the name of a file.</source>
        <translation>--export-progress a besoin d&apos;un nom de fichier.</translation>
    </message>
    <message>
        <source>With --export-progress: write every learner of the class NAME on the school&apos;s server instead, for its teacher.</source>
        <translation>Avec --export-progress : écrire plutôt tous les élèves de la classe NAME du serveur de l&apos;école, pour son enseignant.</translation>
    </message>
    <message>
        <source>--class needs the name of a class.</source>
        <translation>--class demande le nom d&apos;une classe.</translation>
    </message>
    <message>
        <source>--class goes with --export-progress.</source>
        <translation>--class s&apos;emploie avec --export-progress.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Delete this file, and at the next start Tallybird takes a fresh copy of it from the installation.</source>
        <translation>Supprime ce fichier, et au prochain démarrage Tallybird en reprendra une copie neuve dans l&apos;installation.</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
</context>
</TS>
