<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutScreen</name>
    <message>
        <source>%1 emblem</source>
        <translation>Emblema do %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info do &amp;sistema...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Made by Quillmoor</source>
        <translation>Feito pela Quillmoor</translation>
    </message>
    <message>
        <source>Tallybird is offered as it is, without warranty of any kind.</source>
        <translation>O Tallybird é oferecido como está, sem nenhuma garantia.</translation>
    </message>
    <message>
        <source>Voices of other languages: %1</source>
        <translation>Vozes de outros idiomas: %1</translation>
    </message>
</context>
<context>
    <name>AgreeScreen</name>
    <message>
        <source>License</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Leia o contrato de licença para continuar.</translation>
    </message>
    <message>
        <source>License agreement text</source>
        <translation>Texto do contrato de licença</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>Aceito os termos da licença.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>Não aceito os termos da licença.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Próximo &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your answer to the License Agreement</source>
        <translation>Sua resposta ao contrato de licença</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoje</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ontem</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>My classes</source>
        <translation>Minhas turmas</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Turma:</translation>
    </message>
    <message>
        <source>&amp;Skill:</source>
        <translation>&amp;Habilidade:</translation>
    </message>
    <message>
        <source>&amp;Numbers in:</source>
        <translation>&amp;Números em:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Atualizar</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Alunos</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Sabidos</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Errados</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>Última resposta</translation>
    </message>
    <message>
        <source>Numbers 0 to 100</source>
        <translation>Números de 0 a 100</translation>
    </message>
    <message>
        <source>Missed by the most:</source>
        <translation>Errados por mais alunos:</translation>
    </message>
    <message>
        <source>Missed by the most</source>
        <translation>Errados por mais alunos</translation>
    </message>
    <message>
        <source>&amp;Back to the class</source>
        <translation>&amp;Voltar à turma</translation>
    </message>
    <message>
        <source>Save the class for the teacher…</source>
        <translation>Salvar a turma para o professor…</translation>
    </message>
    <message>
        <source>Reading the class…</source>
        <translation>Lendo a turma…</translation>
    </message>
    <message>
        <source>The school&apos;s server names no class of yours.</source>
        <translation>O servidor da escola não lhe atribui nenhuma turma.</translation>
    </message>
    <message>
        <source>The class cannot be read: %1</source>
        <translation>Não é possível ler a turma: %1</translation>
    </message>
    <message>
        <source>Known: %1 of %2</source>
        <translation>Sabidos: %1 de %2</translation>
    </message>
    <message>
        <source>%1: known %2 of %3, %4 missed, last answer %5</source>
        <translation>%1: %2 de %3 sabidos, %4 errados, última resposta %5</translation>
    </message>
    <message>
        <source>%1 known, %2 learning, %3 missed, %4 not asked yet</source>
        <translation>%1 sabidos, %2 aprendendo, %3 errados, %4 ainda não perguntados</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 de %3</translation>
    </message>
    <message>
        <source>%1, as the learner sees it</source>
        <translation>%1, como o aluno vê</translation>
    </message>
    <message>
        <source>Save the class for the teacher</source>
        <translation>Salvar a turma para o professor</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Não foi possível gravar o arquivo “%1”: %2</translation>
    </message>
    <message>
        <source>The class was saved as &quot;%1&quot;.</source>
        <translation>A turma foi salva como “%1”.</translation>
    </message>
</context>
<context>
    <name>ClassroomLink</name>
    <message>
        <source>One answer waits for the school&apos;s server: %1</source>
        <translation>Uma resposta espera pelo servidor da escola: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers wait for the school&apos;s server: %1</source>
        <translation>
            <numerusform>%n resposta espera pelo servidor da escola: %1</numerusform>
            <numerusform>%n respostas esperam pelo servidor da escola: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassroomWorker</name>
    <message>
        <source>the server is too slow</source>
        <translation>o servidor está lento demais</translation>
    </message>
    <message>
        <source>the server does not let this learner send answers</source>
        <translation>o servidor não permite que este aluno envie respostas</translation>
    </message>
    <message>
        <source>the server holds another version of the classroom&apos;s tables</source>
        <translation>o servidor tem outra versão das tabelas da turma</translation>
    </message>
    <message>
        <source>the server refused an answer</source>
        <translation>o servidor recusou uma resposta</translation>
    </message>
    <message>
        <source>the login was refused</source>
        <translation>o login foi recusado</translation>
    </message>
    <message>
        <source>the server does not answer</source>
        <translation>o servidor não responde</translation>
    </message>
    <message>
        <source>the server&apos;s name is unknown</source>
        <translation>o nome do servidor é desconhecido</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>conexão recusada</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>a conexão foi perdida</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>this computer lacks Qt&apos;s PostgreSQL driver (package libqt6sql6-psql)</source>
        <translation>falta a este computador o driver PostgreSQL do Qt (pacote libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>it is not one of this login&apos;s classes</source>
        <translation>não é uma das turmas deste login</translation>
    </message>
</context>
<context>
    <name>CountingPanel</name>
    <message>
        <source>Counting object %1</source>
        <translation>Objeto para contar %1</translation>
    </message>
    <message>
        <source>Empty place %1</source>
        <translation>Casa vazia %1</translation>
    </message>
    <message>
        <source>Counting Objects</source>
        <translation>Objetos para contar</translation>
    </message>
</context>
<context>
    <name>DrillScreen</name>
    <message>
        <source>In Order</source>
        <translation>Seguidos</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Misturados</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The name label&apos;s name for a screen reader; %1 is the English name of the number.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Feedback picture</source>
        <translation>Imagem da resposta</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Sua resposta</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Resposta certa</translation>
    </message>
    <message>
        <source>No. Right</source>
        <translation>Acertos</translation>
    </message>
    <message>
        <source>No.Wrong</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>No total</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Next Number</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Conferir</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Click to hear the number</source>
        <translation>Clique para ouvir o número</translation>
    </message>
    <message>
        <source>The name list could not be rebuilt: the file %1 could not be written, read back or deleted.

%2

The built-in names and pictures are used.</source>
        <translation>Não foi possível refazer a lista de nomes: o arquivo %1 não pôde ser gravado, lido de novo ou apagado.

%2

Os nomes e as imagens embutidos serão usados.</translation>
    </message>
    <message>
        <source>Very Good, Correct Answer</source>
        <translation>Muito bem, resposta certa!</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer</source>
        <translation>Que pena, resposta errada</translation>
    </message>
    <message>
        <source>Happy face: right answer</source>
        <translation>Rosto feliz: resposta certa</translation>
    </message>
    <message>
        <source>Sad face: wrong answer</source>
        <translation>Rosto triste: resposta errada</translation>
    </message>
    <message>
        <source>Number%1</source>
        <extracomment>The number label&apos;s name for a screen reader; %1 is the number as shown, with its leading blank.</extracomment>
        <translation>Número%1</translation>
    </message>
    <message>
        <source>Name %1</source>
        <translation>Nome %1</translation>
    </message>
    <message>
        <source>Learn Name &amp;  Number</source>
        <translation>Aprender nomes e números</translation>
    </message>
    <message>
        <source>Learn Names and Numbers</source>
        <translation>Aprenda nomes e números</translation>
    </message>
    <message>
        <source>Select Number Range</source>
        <translation>Escolha os números</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Escolha a ordem</translation>
    </message>
    <message>
        <source>Learn Name</source>
        <translation>Aprender nomes</translation>
    </message>
    <message>
        <source>Learn  Names </source>
        <translation>Aprenda os nomes</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Escolha a ordem</translation>
    </message>
    <message>
        <source>Learn Number</source>
        <translation>Aprender números</translation>
    </message>
    <message>
        <source>Learn  Numbers</source>
        <translation>Aprenda os números</translation>
    </message>
    <message>
        <source>Test Name</source>
        <translation>Teste de nomes</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>Escolha os números</translation>
    </message>
    <message>
        <source>Test Number</source>
        <translation>Teste de números</translation>
    </message>
    <message>
        <source>Type the name of %1</source>
        <translation>Digite o nome de %1</translation>
    </message>
    <message>
        <source>Type the number for %1</source>
        <translation>Digite o número de %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a screen reader says of the example shown: %1 the number in digits, %2 its name.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The correct answer is %1</source>
        <translation>A resposta correta é %1</translation>
    </message>
    <message>
        <source>Letters with accents</source>
        <translation>Letras acentuadas</translation>
    </message>
    <message>
        <source>Sorry, Wrong Answer: only the accents differ</source>
        <extracomment>Said when the typed name has the right letters but not the right accents.</extracomment>
        <translation>Que pena, resposta errada: só os acentos estão diferentes</translation>
    </message>
    <message>
        <source>Type %1</source>
        <extracomment>A button beside the answer box that types one letter; %1 is the letter.</extracomment>
        <translation>Digitar %1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>The file is missing.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Não foi possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes could be written; the disk may be full.</source>
        <translation>Só %1 de %2 bytes puderam ser gravados; o disco pode estar cheio.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n entries; %1 are needed.</source>
        <translation>
            <numerusform>O arquivo tem %n item; são necessários %1.</numerusform>
            <numerusform>O arquivo tem %n itens; são necessários %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in the folder &quot;%2&quot;</source>
        <extracomment>%1: a file name in quotes; %2: the folder that holds it.</extracomment>
        <translation>%1 na pasta &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Tallybird keeps each user&apos;s own copy of this file in that folder, and the folder cannot be created: %1</source>
        <translation>O Tallybird guarda nessa pasta a cópia deste arquivo de cada usuário, mas não é possível criar a pasta: %1</translation>
    </message>
    <message>
        <source>Tallybird keeps each user&apos;s own copy of this file in that folder, and cannot write it there: %1</source>
        <translation>O Tallybird guarda nessa pasta a cópia deste arquivo de cada usuário, mas não consegue gravá-la lá: %1</translation>
    </message>
    <message>
        <source>The file holds the player&apos;s location but no choice number on its second line.</source>
        <translation>O arquivo tem o local do reprodutor, mas não tem o número da opção na segunda linha.</translation>
    </message>
    <message>
        <source>The second value, &quot;%1&quot;, is not a whole number.</source>
        <translation>O segundo valor, &quot;%1&quot;, não é um número inteiro.</translation>
    </message>
    <message>
        <source>The player&apos;s location holds a double quote (&quot;), which the file cannot keep.</source>
        <translation>O local do reprodutor tem aspas duplas (&quot;), que o arquivo não pode guardar.</translation>
    </message>
    <message>
        <source>The player&apos;s location holds a line end, which the file cannot keep.</source>
        <translation>O local do reprodutor tem uma quebra de linha, que o arquivo não pode guardar.</translation>
    </message>
    <message>
        <source>Tallybird cannot start because of the file %1.

%2</source>
        <translation>O Tallybird não pode começar por causa do arquivo %1.

%2</translation>
    </message>
    <message>
        <source>The file cannot be deleted: %1</source>
        <translation>Não foi possível apagar o arquivo: %1</translation>
    </message>
    <message>
        <source>It is a link to another file, and Tallybird does not write through links here.</source>
        <translation>É um link para outro arquivo, e o Tallybird não escreve através de links aqui.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
</context>
<context>
    <name>HelpScreen</name>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Escolha a demonstração ou o treino.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Mais programas em:  </translation>
    </message>
    <message>
        <source>4. This program was designed by Quillmoor</source>
        <translation>4. Este programa foi criado pela Quillmoor</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Mande suas perguntas para:</translation>
    </message>
    <message>
        <source>Name Help</source>
        <translation>Ajuda dos nomes</translation>
    </message>
    <message>
        <source>1. Select the range of numbers to be learned.</source>
        <translation>1. Escolha os números que quer aprender.</translation>
    </message>
    <message>
        <source>2. Click the NEXT button to get the next number</source>
        <translation>2. Clique em PRÓXIMO para ver o próximo número.</translation>
    </message>
    <message>
        <source>3. Use the START OVER button to start over.</source>
        <translation>3. Clique em RECOMEÇAR para começar de novo.</translation>
    </message>
    <message>
        <source>4. Use the IN ORDER selection for sequential numbers.</source>
        <translation>4. Escolha SEGUIDOS para ver os números em sequência.</translation>
    </message>
    <message>
        <source>5. Use the MIXED selection  to scramble the numbers.</source>
        <translation>5. Escolha MISTURADOS para misturar os números.</translation>
    </message>
    <message>
        <source>6. Click on the Number, Name, or Counting Objects to hear the number.</source>
        <translation>6. Clique no número, no nome ou nos objetos para contar para ouvir o número.</translation>
    </message>
    <message>
        <source>1. Select the number range.</source>
        <translation>1. Escolha os números.</translation>
    </message>
    <message>
        <source>2. Type the name of the number in the box.</source>
        <translation>2. Digite o nome do número na caixa.</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer.</source>
        <translation>3. Clique em CONFERIR para ver a resposta certa.</translation>
    </message>
    <message>
        <source>Number Help</source>
        <translation>Ajuda dos números</translation>
    </message>
    <message>
        <source>1. Select the number range .</source>
        <translation>1. Escolha os números.</translation>
    </message>
    <message>
        <source>2. Type the number in the box.</source>
        <translation>2. Digite o número na caixa.</translation>
    </message>
    <message>
        <source>Test Name Help</source>
        <translation>Ajuda do teste de nomes</translation>
    </message>
    <message>
        <source>2. Type the name in the box.</source>
        <translation>2. Digite o nome na caixa.</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer and update your score.</source>
        <translation>3. Clique em CONFERIR para ver a resposta certa e seus pontos.</translation>
    </message>
    <message>
        <source>Test Number Help</source>
        <translation>Ajuda do teste de números</translation>
    </message>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Ajuda 1 -- Informações gerais</translation>
    </message>
    <message>
        <source>Help Learn</source>
        <translation>Ajuda dos nomes</translation>
    </message>
    <message>
        <source>Help Name</source>
        <translation>Ajuda dos nomes</translation>
    </message>
    <message>
        <source>Help Number</source>
        <translation>Ajuda dos números</translation>
    </message>
    <message>
        <source>Help Test Name</source>
        <translation>Ajuda do teste de nomes</translation>
    </message>
    <message>
        <source>Help Test Number </source>
        <translation>Ajuda do teste de números</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>1. Tallybird %1, copyright Quillmoor.</source>
        <translation>1. Tallybird %1, © Quillmoor.</translation>
    </message>
    <message>
        <source>Progress Help</source>
        <translation>Ajuda do progresso</translation>
    </message>
    <message>
        <source>1. Each square is a number. Its colour and its mark say how well you know it.</source>
        <translation>1. Cada quadrado é um número. A cor e a marca mostram se você o conhece bem.</translation>
    </message>
    <message>
        <source>2. Click a square, or press Space, to hear the number.</source>
        <translation>2. Clique em um quadrado, ou aperte Espaço, para ouvir o número.</translation>
    </message>
    <message>
        <source>3. Use Save for the teacher to write your answers to a file.</source>
        <translation>3. Clique em SALVAR PARA O PROFESSOR para escrever suas respostas em um arquivo.</translation>
    </message>
    <message>
        <source>4. Check the box to practise the numbers you missed more often in Mixed.</source>
        <translation>4. Marque a caixa para praticar mais vezes em MISTURADOS os números que você errou.</translation>
    </message>
    <message>
        <source>Help Progress</source>
        <translation>Ajuda do progresso</translation>
    </message>
</context>
<context>
    <name>LinkLabel</name>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Abre %1 no navegador</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Learn Name and Number</source>
        <translation>Aprender nomes e números</translation>
    </message>
    <message>
        <source>Learn Name</source>
        <translation>Aprender nomes</translation>
    </message>
    <message>
        <source>Learn Number</source>
        <translation>Aprender números</translation>
    </message>
    <message>
        <source>Test Name</source>
        <translation>Teste de nomes</translation>
    </message>
    <message>
        <source>Test Number</source>
        <translation>Teste de números</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
</context>
<context>
    <name>PlaySound</name>
    <message>
        <source>Check the SetUp Program for the proper path to your sound program</source>
        <translation>Confira em Configurar o caminho do seu programa de som.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Your acceptance could not be saved in %1 (%2).

Tallybird will ask again at the next start.</source>
        <translation>Não foi possível salvar sua aceitação em %1 (%2).

O Tallybird vai perguntar de novo na próxima vez.</translation>
    </message>
</context>
<context>
    <name>ProgramFolders</name>
    <message>
        <source>&quot;%1&quot; is a link to a folder that does not exist (&quot;%2&quot;).</source>
        <translation>&quot;%1&quot; é um link para uma pasta que não existe (&quot;%2&quot;).</translation>
    </message>
</context>
<context>
    <name>ProgressExport</name>
    <message>
        <source>The answers could not be written to standard output: %1</source>
        <translation>Não foi possível escrever as respostas na saída padrão: %1</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; cannot be exported: %2.</source>
        <translation>Não é possível exportar a turma “%1”: %2.</translation>
    </message>
    <message>
        <source>no school&apos;s server is named in libpq&apos;s service file (service &quot;tallybird&quot;)</source>
        <translation>nenhum servidor da escola está no arquivo de serviços do libpq (serviço “tallybird”)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Não foi possível gravar o arquivo “%1”: %2</translation>
    </message>
</context>
<context>
    <name>ProgressJournal</name>
    <message>
        <source>another running Tallybird held it locked for too long</source>
        <translation>outro Tallybird em execução o manteve bloqueado por tempo demais</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>Answers cannot be kept in &quot;%1&quot; in the folder &quot;%2&quot;: %3.</source>
        <translation>Não é possível guardar as respostas em &quot;%1&quot; na pasta &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was not a journal of answers: it was kept as &quot;%3&quot; and a new journal was started.</source>
        <translation>O arquivo &quot;%1&quot; na pasta &quot;%2&quot; não era um registro de respostas: ele foi guardado como &quot;%3&quot; e um novo registro foi começado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was written by a newer Tallybird: answers are not kept, and this one leaves the file as it is.</source>
        <translation>O arquivo &quot;%1&quot; na pasta &quot;%2&quot; foi escrito por um Tallybird mais novo: as respostas não são guardadas, e este deixa o arquivo como está.</translation>
    </message>
    <message>
        <source>The answers in &quot;%1&quot; in the folder &quot;%2&quot; cannot be read: %3.</source>
        <translation>Não é possível ler as respostas em &quot;%1&quot; na pasta &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; cannot be used as a journal of answers and cannot be moved aside (%3): answers are not kept.</source>
        <translation>O arquivo &quot;%1&quot; na pasta &quot;%2&quot; não serve como registro de respostas e não pode ser posto de lado (%3): as respostas não são guardadas.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; in the folder &quot;%2&quot; was damaged: it was kept as &quot;%3&quot;, and a new journal was started. Answers that could still be read from it and were carried over: %4.</source>
        <translation>O arquivo &quot;%1&quot; na pasta &quot;%2&quot; estava danificado: foi guardado como &quot;%3&quot;, e um novo registro foi começado. Respostas que ainda puderam ser lidas e foram levadas para ele: %4.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Não foi possível escrever o arquivo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ProgressScreen</name>
    <message>
        <source>missed</source>
        <translation>errado</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>aprendendo</translation>
    </message>
    <message>
        <source>known</source>
        <translation>já sei</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>ainda não perguntado</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomes</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Mixed brings back the numbers I missed</source>
        <translation>Revisar meus erros em Misturados</translation>
    </message>
    <message>
        <source>Save for the teacher…</source>
        <translation>Salvar para o professor…</translation>
    </message>
    <message>
        <source>Forget my answers…</source>
        <translation>Esquecer minhas respostas…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>%1, %2: not asked yet</source>
        <translation>%1, %2: ainda não perguntado</translation>
    </message>
    <message>
        <source>%1, %2: %3, %4 of %5 right</source>
        <translation>%1, %2: %3, %4 de %5 certas</translation>
    </message>
    <message>
        <source>Known: %1 of %2</source>
        <translation>Já sei: %1 de %2</translation>
    </message>
    <message>
        <source>Save for the teacher</source>
        <translation>Salvar para o professor</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Forget every answer kept for this user? The pictures of the names and the numbers start again from &quot;not asked yet&quot;.</source>
        <translation>Esquecer todas as respostas guardadas deste usuário? As imagens dos nomes e dos números voltam a &quot;ainda não perguntado&quot;.</translation>
    </message>
    <message>
        <source>The answers could not be forgotten: %1</source>
        <translation>Não foi possível esquecer as respostas: %1</translation>
    </message>
    <message>
        <source>Saved for the teacher as &quot;%1&quot;.</source>
        <translation>Salvo para o professor como &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Numbers in:</source>
        <translation>Números em:</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Question</source>
        <translation>Ponto de interrogação</translation>
    </message>
</context>
<context>
    <name>ReadOnlyJournal</name>
    <message>
        <source>Only the learner saves their own answers.</source>
        <translation>Só o aluno salva as próprias respostas.</translation>
    </message>
</context>
<context>
    <name>SetUpScreen</name>
    <message>
        <source>Sound Off</source>
        <translation>Sem som</translation>
    </message>
    <message>
        <source>Location of Music Program</source>
        <translation>Local do reprodutor</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Sound SetUp</source>
        <translation>Configurar o som</translation>
    </message>
    <message>
        <source>Windows Version</source>
        <translation>Versão do Windows</translation>
    </message>
    <message>
        <source>Sound Test</source>
        <translation>Testar o som</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>The sound settings could not be read from %1.

%2

The screen shows the sound settings in use now; a sound test answered with Yes saves them in the file again.</source>
        <translation>Não foi possível ler as configurações de som de %1.

%2

A tela mostra as configurações de som em uso agora; um teste de som respondido com Sim as salva de novo no arquivo.</translation>
    </message>
    <message>
        <source>The Sound is Off</source>
        <translation>O som está desligado</translation>
    </message>
    <message>
        <source>Please input the name and location of your music player</source>
        <translation>Digite o nome e o local do seu reprodutor de música</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemplo:</translation>
    </message>
    <message>
        <source>If you are not sure,Cancel your input</source>
        <translation>Se não tiver certeza, clique em Cancelar</translation>
    </message>
    <message>
        <source>Music Player Name and Location </source>
        <translation>Nome e local do reprodutor de música</translation>
    </message>
    <message>
        <source>The location of the music player cannot hold a double quote (&quot;).

Type the location without quotes; blanks in it need none.</source>
        <translation>O local do reprodutor de música não pode ter aspas duplas (&quot;).

Digite o local sem aspas; os espaços não precisam delas.</translation>
    </message>
    <message>
        <source>The location of the music player cannot hold a line end.

Type the location on one line, without pressing Enter in it or pasting a line break.</source>
        <translation>O local do reprodutor de música não pode ter uma quebra de linha.

Digite o local em uma só linha, sem apertar Enter nem colar uma quebra de linha.</translation>
    </message>
    <message>
        <source>Did you hear sound?</source>
        <translation>Você ouviu o som?</translation>
    </message>
    <message>
        <source>The sound settings could not be saved in %1: %2

The choice stays in effect until Tallybird ends.</source>
        <translation>Não foi possível salvar as configurações de som em %1: %2

A escolha vale até o Tallybird ser fechado.</translation>
    </message>
</context>
<context>
    <name>StartRequest</name>
    <message>
        <source>Learn the numbers from 0 to 100 and their English names.</source>
        <translation>Aprenda os números de 0 a 100 e seus nomes em inglês.</translation>
    </message>
    <message>
        <source>Write what the learner knows to FILE, for the teacher, and end.</source>
        <translation>Escreve em FILE o que o aluno sabe, para o professor, e termina.</translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot; for more information.
</source>
        <translation>%1: %2
Tente &quot;%1 --help&quot; para mais informações.
</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opções]</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Argumento inesperado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--export-progress needs the name of a file.</source>
        <translation>--export-progress precisa do nome de um arquivo.</translation>
    </message>
    <message>
        <source>With --export-progress: write every learner of the class NAME on the school&apos;s server instead, for its teacher.</source>
        <translation>Com --export-progress: gravar em vez disso todos os alunos da turma NAME no servidor da escola, para o professor.</translation>
    </message>
    <message>
        <source>--class needs the name of a class.</source>
        <translation>--class precisa do nome de uma turma.</translation>
    </message>
    <message>
        <source>--class goes with --export-progress.</source>
        <translation>--class acompanha --export-progress.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Delete this file, and at the next start Tallybird takes a fresh copy of it from the installation.</source>
        <translation>Apague este arquivo, e no próximo início o Tallybird pega uma cópia nova dele da instalação.</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis agora</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Bem-vindo</translation>
    </message>
</context>
</TS>
