<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>Catalogue</name>
    <message>
        <source>Brak wbudowanego zasobu „%1”.</source>
        <extracomment>An error box: a picture built into the program is missing (a broken build); %1 is its name, such as BACKGROUND.</extracomment>
        <translation>The built-in item “%1” is missing.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>„%1”</source>
        <extracomment>Quotation marks around a text from outside the game: an argument the player gave, a system&apos;s message.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 nie jest poprawnym ziarnem: potrzebna liczba całkowita od 0 do %2</source>
        <extracomment>The value of --seed, which seeds the random numbers, is no whole number in range: %1 is the value, quoted; %2 the largest seed.</extracomment>
        <translation>%1 is not a valid seed: a whole number from 0 to %2 is needed</translation>
    </message>
    <message>
        <source>zembliki: %1. Zobacz „zembliki --help”.</source>
        <extracomment>A wrong command line, one line on the terminal: %1 is what is wrong, a sentence (one of the texts that follow); zembliki --help stays as it is, in the quotation marks of the language.</extracomment>
        <translation>zembliki: %1. Try “zembliki --help”.</translation>
    </message>
    <message>
        <source>%1 nie jest poprawną geometrią okna (oczekiwano np. +100+50)</source>
        <extracomment>The value of -geometry or -qwindowgeometry, where the window goes, cannot be read: %1 is the value, quoted; +100+50 stays as it is.</extracomment>
        <translation>%1 is not a valid window geometry (expected something like +100+50)</translation>
    </message>
    <message>
        <source>Opcja %1 wymaga wartości</source>
        <extracomment>One of Qt&apos;s options (such as -style) came last, without its value: %1 is the option, quoted.
----------
--replay or --export-course came last, without its value: %1 is the option, quoted.</extracomment>
        <translation>Option %1 needs a value</translation>
    </message>
    <message>
        <source>Nieoczekiwany argument %1</source>
        <extracomment>An argument that is no option, after the course file: %1 is the argument, quoted.</extracomment>
        <translation>Unexpected argument %1</translation>
    </message>
    <message>
        <source>Opcja %1 wymaga liczby</source>
        <extracomment>--seed came last, without its number: %1 is the option, quoted.</extracomment>
        <translation>Option %1 needs a number</translation>
    </message>
    <message>
        <source>Nieznana opcja %1</source>
        <extracomment>%1 is the option, quoted.</extracomment>
        <translation>Unknown option %1</translation>
    </message>
    <message>
        <source>%1 nie jest wynikiem w postaci beginner:1, intermediate:2 albo expert:3 (miejsce od 1 do 10)</source>
        <extracomment>--export-course&apos;s value is no level:place; %1 is the value, quoted. The level words stay as they are.</extracomment>
        <translation>%1 is not a result such as beginner:1, intermediate:2 or expert:3 (a place from 1 to 10)</translation>
    </message>
    <message>
        <source>Użycie: zembliki [OPCJA...] [PLIK]
Gra zręcznościowa: łap Zembliki, zanim uciekną. Klikaj je myszą, póki nie minie
30 sekund.

Opcje:
  -h, --help         wypisuje tę pomoc i kończy działanie
  -v, --version      wypisuje wersję programu i kończy działanie
      --scores       wypisuje najlepsze wyniki na każdym poziomie i kończy
                     działanie
      --check-scores rozgrywa ponownie przebieg każdego wyniku i wypisuje
                     te, których punktów przebieg nie daje
      --export-course POZIOM:MIEJSCE
                     wypisuje przebieg wyniku, np. expert:1, jako plik
      --replay PLIK  pokazuje grę z pliku przebiegu (tak samo sam PLIK)
      --seed LICZBA  ustala ziarno losowania (od 0 do %1) zamiast brać
                     je z zegara: ta sama liczba daje te same Zembliki
                     w tych samych miejscach

Działają też standardowe opcje Qt, np. -platform, -style, -display.

Klawisze: F2 nowa gra, F3 wstrzymanie i wznowienie gry, F4 najlepsze wyniki,
F1 zasady gry.

Najlepsze wyniki są w pliku $XDG_DATA_HOME/zembliki/scores.txt
(zwykle ~/.local/share/zembliki/scores.txt).
</source>
        <extracomment>--help; the option names and $XDG_DATA_HOME stay as they are.</extracomment>
        <translation>Usage: zembliki [OPTION...] [FILE]
An arcade game: catch the Zembliki before they run away. Click them with the
mouse before the 30 seconds are up.

Options:
  -h, --help         print this help and exit
  -v, --version      print the program&apos;s version and exit
      --scores       print the best scores of every level and exit
      --check-scores play every score&apos;s course again and print those whose
                     points it does not make
      --export-course LEVEL:RANK
                     print a score&apos;s course, such as expert:1, as a file
      --replay FILE  show the game of a course file (so does FILE alone)
      --seed NUMBER  seed the random numbers with NUMBER (0 to %1)
                     instead of the clock: the same number brings the same
                     Zembliki to the same places

Qt&apos;s standard options work too, such as -platform, -style and -display.

Keys: F2 new game, F3 pause and resume, F4 best scores, F1 rules.

The best scores are kept in $XDG_DATA_HOME/zembliki/scores.txt
(usually ~/.local/share/zembliki/scores.txt).
</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Początkujący</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Średniozaawansowany</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>Ekspert</source>
        <translation>Expert</translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <source>Miejsce</source>
        <extracomment>The best scores&apos; column titles: place in the table, points, the player&apos;s name, when the game ended, the number the game was started with (--seed), and what the game&apos;s recorded course says of the result.</extracomment>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Gracz</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ziarno</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <extracomment>How a date and time are written, in QDateTime&apos;s format.</extracomment>
        <translation>yyyy-MM-dd HH:mm</translation>
    </message>
    <message>
        <source>Brak wyników na tym poziomie.</source>
        <translation>No scores at this level yet.</translation>
    </message>
    <message>
        <source>Plik wyników był uszkodzony; zachowano go jako %1, a wyniki zapisano od nowa.</source>
        <translation>The scores file was damaged; it was kept as %1, and the scores were saved afresh.</translation>
    </message>
    <message>
        <source>W miejscu pliku wyników był folder; przeniesiono go jako %1, a wyniki zapisano od nowa.</source>
        <extracomment>After a save that found the scores file damaged, or something else in its place; %1: the new name, in quotation marks, of what was kept aside.</extracomment>
        <translation>There was a folder where the scores file should be; it was moved to %1, and the scores were saved afresh.</translation>
    </message>
    <message>
        <source>Plik wyników był dowiązaniem prowadzącym donikąd; przeniesiono je jako %1, a wyniki zapisano od nowa.</source>
        <translation>The scores file was a broken link; it was moved to %1, and the scores were saved afresh.</translation>
    </message>
    <message>
        <source>W miejscu pliku wyników było coś, co nie jest zwykłym plikiem; przeniesiono to jako %1, a wyniki zapisano od nowa.</source>
        <translation>There was something other than a regular file where the scores file should be; it was moved to %1, and the scores were saved afresh.</translation>
    </message>
    <message>
        <source>W miejscu pliku wyników jest folder.</source>
        <translation>There is a folder where the scores file should be.</translation>
    </message>
    <message>
        <source>Plik wyników jest dowiązaniem prowadzącym donikąd.</source>
        <translation>The scores file is a broken link.</translation>
    </message>
    <message>
        <source>W miejscu pliku wyników jest coś, co nie jest zwykłym plikiem.</source>
        <translation>There is something other than a regular file where the scores file should be.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku wyników: %1.</source>
        <translation>The scores file cannot be read: %1.</translation>
    </message>
    <message>
        <source>Plik wyników jest uszkodzony (brak wiersza z wersją); pokazano to, co dało się odczytać.</source>
        <translation>The scores file is damaged (its version line is missing); what could be read is shown.</translation>
    </message>
    <message>
        <source>Plik wyników jest uszkodzony (wiersz %1); pokazano to, co dało się odczytać.</source>
        <translation>The scores file is damaged (line %1); what could be read is shown.</translation>
    </message>
    <message>
        <source>Plik wyników jest za duży; pokazano to, co dało się odczytać z jego początku.</source>
        <translation>The scores file is too large; what could be read from its beginning is shown.</translation>
    </message>
    <message>
        <source>Plik wyników ma więcej niż dziesięć wyników na poziomie; pokazano najlepsze.</source>
        <translation>The scores file holds more than ten scores for a level; the best are shown.</translation>
    </message>
    <message>
        <source>Plik wyników jest uszkodzony (dwa wyniki mają ten sam numer); pokazano to, co dało się odczytać.</source>
        <translation>The scores file is damaged (two scores have the same number); what could be read is shown.</translation>
    </message>
    <message>
        <source>plik wyników zajmuje inna uruchomiona kopia gry</source>
        <extracomment>Why a result could not be saved, as the end of a sentence after a colon; %1, where there is one: what went wrong on the disk.</extracomment>
        <translation>another running copy of the game is using the scores file</translation>
    </message>
    <message>
        <source>dysk nie odpowiedział na czas</source>
        <translation>the disk did not answer in time</translation>
    </message>
    <message>
        <source>nie można odczytać pliku wyników (%1)</source>
        <translation>the scores file cannot be read (%1)</translation>
    </message>
    <message>
        <source>nie można odłożyć uszkodzonego pliku wyników (%1)</source>
        <translation>the damaged scores file cannot be set aside (%1)</translation>
    </message>
    <message>
        <source>zapis nie dotarł na dysk (%1)</source>
        <translation>the disk did not confirm the write (%1)</translation>
    </message>
    <message>
        <source>%1 jest plikiem, a nie folderem</source>
        <extracomment>%1: a file, in quotation marks, standing where a folder should be.</extracomment>
        <translation>%1 is a file, not a folder</translation>
    </message>
    <message>
        <source>brak uprawnień do zapisu w %1</source>
        <extracomment>%1: the folder, in quotation marks.</extracomment>
        <translation>no permission to write to %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1: what went wrong; %2: the file or folder, in quotation marks.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>W miejscu blokady pliku wyników było coś, co nie jest plikiem; przeniesiono to jako %1.</source>
        <extracomment>%1: the new name, in quotation marks, of what stood where the scores file&apos;s lock should be.</extracomment>
        <translation>There was something other than a file where the scores file&apos;s lock should be; it was moved to %1.</translation>
    </message>
    <message>
        <source>Wpisz swoje imię i naciśnij Enter.</source>
        <extracomment>Under the place: the player&apos;s name stands in the new row, ready to be typed over.</extracomment>
        <translation>Type your name and press Enter.</translation>
    </message>
    <message>
        <source>Plik wyników zapisała inna wersja gry; pokazano to, co dało się odczytać.</source>
        <translation>The scores file was written by another version of the game; what could be read is shown.</translation>
    </message>
    <message>
        <source>1. 2. 3. 4. 5. 6. 7. 8. 9. 10.</source>
        <extracomment>The places in a level&apos;s best scores, 1 to 10, as ordinal numbers, separated by spaces, as &quot;Twój wynik zajął %1 miejsce&quot; puts them.</extracomment>
        <translation>1st 2nd 3rd 4th 5th 6th 7th 8th 9th 10th</translation>
    </message>
    <message>
        <source>Gra rozegrana z opcją --seed %1 (te same Zembliki w tych samych miejscach).</source>
        <extracomment>The tooltip of a seed in the best scores; %1: the seed. --seed is the option&apos;s name and stays as it is.</extracomment>
        <translation>Game played with --seed %1 (the same Zembliki in the same places).</translation>
    </message>
    <message>
        <source>Nie udało się zapisać wyniku: %1. Gra zachowa wynik do zamknięcia i spróbuje zapisać go ponownie.</source>
        <extracomment>%1: why, as the end of a sentence. The game keeps the result for the rest of the run and tries again with the next save and as it closes.</extracomment>
        <translation>The score could not be saved: %1. The game will keep it and try again until you quit.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać wyników w folderze %1: %2. Niezapisane wyniki zostaną utracone.</source>
        <extracomment>As the game closes, in a window and on the terminal; %1: the folder, in quotation marks; %2: why, as the end of a sentence.</extracomment>
        <translation>The scores could not be saved in the folder %1: %2. Unsaved scores will be lost.</translation>
    </message>
    <message>
        <source>Twój wynik zajął %1 miejsce na poziomie „%2”.</source>
        <extracomment>Above the best scores after a game that made its level&apos;s ten; %1: the place, as one of the ordinals above; %2: the level&apos;s name.</extracomment>
        <translation>Your score ranks %1 at the %2 level.</translation>
    </message>
    <message>
        <source>Przebieg</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>zgodny</source>
        <extracomment>The course column: played again, the course makes the result&apos;s points.</extracomment>
        <translation>verified</translation>
    </message>
    <message>
        <source>niezgodny</source>
        <extracomment>The course column: played again, the course makes other points, or no whole game (a file mended by hand).</extracomment>
        <translation>contradicted</translation>
    </message>
    <message>
        <source>brak</source>
        <extracomment>The course column: the result has no course.</extracomment>
        <translation>none</translation>
    </message>
    <message>
        <source>Przebieg gry daje dokładnie te punkty.</source>
        <translation>The game&apos;s course makes exactly these points.</translation>
    </message>
    <message>
        <source>Przebieg gry nie daje tych punktów: wynik poprawiono ręcznie.</source>
        <translation>The game&apos;s course does not make these points: the score was mended by hand.</translation>
    </message>
    <message>
        <source>Wynik nie ma zapisanego przebiegu gry.</source>
        <translation>The score has no course of its game.</translation>
    </message>
    <message>
        <source>%1, miejsce %2 (%3, %4 pkt)</source>
        <extracomment>zembliki --check-scores, for a result its course contradicts; %1 the level, %2 the place, %3 the player, %4 the points the table says.</extracomment>
        <translation>%1, rank %2 (%3, %4 points)</translation>
    </message>
    <message>
        <source>%1: przebieg gry daje %2 pkt.</source>
        <extracomment>%1: the result, as above; %2: the points its course makes.</extracomment>
        <translation>%1: the game&apos;s course makes %2 points.</translation>
    </message>
    <message>
        <source>%1: przebieg nie jest całą grą tej wersji.</source>
        <translation>%1: the course is no whole game of this version.</translation>
    </message>
    <message>
        <source>to nie jest plik</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <source>to nie jest plik przebiegu gry</source>
        <translation>it is not a course file</translation>
    </message>
    <message>
        <source>plik zapisała nowsza wersja gry</source>
        <translation>a newer version of the game wrote it</translation>
    </message>
    <message>
        <source>wynik w pliku nie ma przebiegu gry</source>
        <translation>its score has no course</translation>
    </message>
    <message>
        <source>plik jest uszkodzony</source>
        <translation>the file is damaged</translation>
    </message>
    <message>
        <source>Przebiegi gier sprawdzone: %1, każdy daje swoje punkty.</source>
        <extracomment>zembliki --check-scores when no result is contradicted; %1: how many results had a course.</extracomment>
        <translation>Courses checked: %1, each makes its points.</translation>
    </message>
    <message>
        <source>Na poziomie %1 na miejscu %2 nie ma wyniku z przebiegiem gry.</source>
        <extracomment>--export-course for a place with no result, or a result without a course: %1 the level, %2 the place.</extracomment>
        <translation>The %1 level has no score with a course at rank %2.</translation>
    </message>
    <message>
        <source>Nie można obejrzeć przebiegu gry: %1.</source>
        <extracomment>A course file that cannot be watched: %1 why, as the end of a sentence.</extracomment>
        <translation>The game&apos;s course cannot be watched: %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Zdobyte punkty: %1      Pozostały czas: %2</source>
        <extracomment>The band at the foot of the board while a game runs: %1 is the points, %2 the whole seconds left. Like the two lines after it, it stays within the band, some 700 pixels.</extracomment>
        <translation>Points scored: %1      Time left: %2</translation>
    </message>
    <message>
        <source>Gra wstrzymana - naciśnij F3 aby wznowić.</source>
        <extracomment>The band at the foot of the board while the game is paused.</extracomment>
        <translation>Game paused. Press F3 to resume.</translation>
    </message>
    <message>
        <source>Naciśnij F2, aby rozpocząć nową grę.</source>
        <extracomment>The band at the foot of the board before the first game and after each one.</extracomment>
        <translation>Press F2 to start a new game.</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>brak uprawnień</source>
        <extracomment>What went wrong, as the end of a sentence after a colon: the causes a player can meet, in the game&apos;s own words.</extracomment>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>dysk jest tylko do odczytu</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>część ścieżki jest plikiem, a nie folderem</source>
        <translation>a part of the path is a file, not a folder</translation>
    </message>
    <message>
        <source>w miejscu pliku jest folder</source>
        <translation>there is a folder where a file should be</translation>
    </message>
    <message>
        <source>nie ma takiego pliku ani folderu</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>za dużo dowiązań</source>
        <translation>too many links</translation>
    </message>
    <message>
        <source>błąd wejścia-wyjścia</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>strumień jest zamknięty</source>
        <extracomment>Writing to a standard output or error that was closed.</extracomment>
        <translation>the stream is closed</translation>
    </message>
    <message>
        <source>odbiorca zamknął potok</source>
        <extracomment>Writing to a pipe whose reader has gone (zembliki --help | true).</extracomment>
        <translation>the reading end of the pipe is closed</translation>
    </message>
    <message>
        <source>za długa nazwa pliku lub ścieżka</source>
        <translation>the file name or path is too long</translation>
    </message>
    <message>
        <source>nie ma takiego urządzenia</source>
        <extracomment>Opening a socket, or a device whose hardware is missing.</extracomment>
        <translation>no such device</translation>
    </message>
    <message>
        <source>plik jest za duży</source>
        <extracomment>Over the size a file may have (ulimit -f).</extracomment>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>za dużo otwartych plików</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>brak pamięci</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>plik lub folder jest zajęty</source>
        <translation>the file or folder is busy</translation>
    </message>
    <message>
        <source>nie można założyć blokady pliku</source>
        <translation>the file cannot be locked</translation>
    </message>
    <message>
        <source>system plików nie obsługuje tej operacji</source>
        <translation>the file system does not support the operation</translation>
    </message>
    <message>
        <source>plik na dysku sieciowym jest nieaktualny</source>
        <extracomment>A home folder on a network drive.</extracomment>
        <translation>the file on the network drive is stale</translation>
    </message>
    <message>
        <source>brak połączenia z dyskiem sieciowym</source>
        <translation>the network drive cannot be reached</translation>
    </message>
    <message>
        <source>błąd systemu nr %1 (%2)</source>
        <extracomment>Any other error of the system&apos;s: %1 its number, %2 its name (such as EXDEV), which stays as it is.</extracomment>
        <translation>system error %1 (%2)</translation>
    </message>
    <message>
        <source>błąd systemu nr %1</source>
        <translation>system error %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>O programie</source>
        <extracomment>The About window&apos;s title.</extracomment>
        <translation>About Zembliki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wersja %1</source>
        <extracomment>%1 is the version number, such as 1.0.0.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 autorzy gry Zembliki</source>
        <extracomment>The About window&apos;s copyright line: the game&apos;s authors hold it. It stays one line of the window&apos;s panel, some 200 pixels of 11-pixel Arial.</extracomment>
        <translation>Copyright © 2026 Zembliki developers</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>ZASADY GRY</source>
        <extracomment>The rules window&apos;s text, a line at a time: its heading.</extracomment>
        <translation>RULES OF THE GAME</translation>
    </message>
    <message>
        <source>Celem gry jest łapanie uciekających Zembliki poprzez klikanie </source>
        <extracomment>Zembliki are the animals of the game. The sentence runs on into the next line: keep the trailing space, and each line short enough to stay one line of the window.</extracomment>
        <translation>The aim of the game is to catch the runaway Zembliki by </translation>
    </message>
    <message>
        <source>ich myszką. Zembliki pojawiają się losowo w różnych miejscach </source>
        <extracomment>Runs on from the line before, and on into the next: keep the trailing space.</extracomment>
        <translation>clicking them with the mouse. Zembliki pop up at random </translation>
    </message>
    <message>
        <source>planszy i znikają po kilku sekundach.</source>
        <translation>places on the board and vanish after a few seconds.</translation>
    </message>
    <message>
        <source>Liczba pojawiających się Zembliki i czas po jakim znikają zależą </source>
        <extracomment>Runs on into the next line: keep the trailing space.</extracomment>
        <translation>How many Zembliki appear and how soon they vanish depend </translation>
    </message>
    <message>
        <source>od wybranego poziomu trudności.</source>
        <translation>on the level of difficulty you choose.</translation>
    </message>
    <message>
        <source>PUNKTACJA</source>
        <extracomment>The heading of the scoring, the lines below it.</extracomment>
        <translation>SCORING</translation>
    </message>
    <message>
        <source>+20 punktów za każdą złapaną Zembliki</source>
        <translation>+20 points for each one you catch</translation>
    </message>
    <message>
        <source>-10 punktów za każdą Zembliki, której nie udało się złapać</source>
        <translation>-10 points for each one that gets away</translation>
    </message>
    <message>
        <source>-10 punktów za każde błędne kliknięcie</source>
        <translation>-10 points for each click that misses</translation>
    </message>
    <message>
        <source>Zasady gry</source>
        <extracomment>The rules window&apos;s title.</extracomment>
        <translation>Rules</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Gra</source>
        <extracomment>The Game menu. The menus&apos; underlined letters are chosen from the captions by the game itself: a caption needs no &amp;.</extracomment>
        <translation>Game</translation>
    </message>
    <message>
        <source>Nowa gra</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Wstrzymaj/wznów grę</source>
        <extracomment>One item, F3, that pauses a running game or resumes a paused one.</extracomment>
        <translation>Pause/resume</translation>
    </message>
    <message>
        <source>Najlepsze wyniki</source>
        <translation>Best scores</translation>
    </message>
    <message>
        <source>Zakończ</source>
        <extracomment>Ends the program.</extracomment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Poziom</source>
        <extracomment>The menu of the levels of difficulty.</extracomment>
        <translation>Level</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Zasady gry</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>O programie...</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>About Zembliki</translation>
    </message>
    <message>
        <source>Koniec gry!

Zdobyte punkty: %1
Poziom: %2</source>
        <extracomment>The box at the end of a game: %1 is the points, %2 the level&apos;s name.</extracomment>
        <translation>Game over!

Points scored: %1
Level: %2</translation>
    </message>
    <message>
        <source>Przebieg gry urywa się przed jej końcem.</source>
        <extracomment>A course that broke off in the middle of its game.</extracomment>
        <translation>The game&apos;s course breaks off before the game ends.</translation>
    </message>
    <message>
        <source>Koniec powtórki!

Zdobyte punkty: %1
Poziom: %2</source>
        <extracomment>The box at the end of a game played again: %1 is the points, %2 the level&apos;s name.</extracomment>
        <translation>Replay over!

Points scored: %1
Level: %2</translation>
    </message>
    <message>
        <source>%1 – powtórka ×%2</source>
        <extracomment>The main window&apos;s title while a game is played again: %1 the game&apos;s name, %2 how many times its speed (1, 2 or 4); the keys 1, 2 and 4 choose it.</extracomment>
        <translation>%1 – replay ×%2</translation>
    </message>
</context>
<context>
    <name>TScoresBox</name>
    <message>
        <source>Najlepsze wyniki</source>
        <translation>Best scores</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Obejrzyj</source>
        <extracomment>Plays the chosen result&apos;s game again on the board.</extracomment>
        <translation>Watch</translation>
    </message>
    <message>
        <source>Zapisz przebieg…</source>
        <extracomment>Saves the chosen result&apos;s course as a file, to share.</extracomment>
        <translation>Save course…</translation>
    </message>
    <message>
        <source>Zapisz przebieg gry</source>
        <extracomment>The file dialog&apos;s title and its filter of course files.</extracomment>
        <translation>Save the game&apos;s course</translation>
    </message>
    <message>
        <source>Przebiegi gier Zembliki (*.zembliki)</source>
        <translation>Zembliki courses (*.zembliki)</translation>
    </message>
    <message>
        <source>Nie udało się zapisać przebiegu gry: %1.</source>
        <extracomment>%1: why, as the end of a sentence.</extracomment>
        <translation>The game&apos;s course could not be saved: %1.</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>zembliki: Gra potrzebuje ekranu graficznego, a nie udało się połączyć z żadnym (sprawdź zmienną DISPLAY lub WAYLAND_DISPLAY).</source>
        <extracomment>The game was started where there is no graphical display; DISPLAY and WAYLAND_DISPLAY are the names of the variables.</extracomment>
        <translation>zembliki: The game needs a graphical display and could not connect to any (check the DISPLAY or WAYLAND_DISPLAY variable).</translation>
    </message>
    <message>
        <source>zembliki: Nie ma wtyczki platformy Qt %1.</source>
        <extracomment>The window system&apos;s plugin of Qt asked for (-platform, QT_QPA_PLATFORM) is missing: %1 is its name, quoted.</extracomment>
        <translation>zembliki: There is no Qt platform plugin %1.</translation>
    </message>
    <message>
        <source>zembliki: Nie ma wtyczki platformy Qt %1 (dostępne: %2).</source>
        <extracomment>The same, with %2 the names of the plugins there are.</extracomment>
        <translation>zembliki: There is no Qt platform plugin %1 (available: %2).</translation>
    </message>
    <message>
        <source>zembliki: Nie udało się wczytać wtyczki platformy Qt %1: %2.</source>
        <extracomment>The plugin is there but does not load: %1 is its name, quoted; %2 what the system&apos;s loader said, quoted as it said it.</extracomment>
        <translation>zembliki: Could not load the Qt platform plugin %1: %2.</translation>
    </message>
    <message>
        <source>zembliki: Nie podano nazwy wtyczki platformy Qt (opcja -platform lub zmienna QT_QPA_PLATFORM).</source>
        <extracomment>Qt was asked for no plugin by name; -platform and QT_QPA_PLATFORM stay as they are.</extracomment>
        <translation>zembliki: No Qt platform plugin was named (the -platform option or the QT_QPA_PLATFORM variable).</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zembliki: Nie udało się wypisać odpowiedzi: %1.</source>
        <extracomment>--help, --version or --scores could not write its answer (stdout closed or full): %1 is why, as the end of a sentence.</extracomment>
        <translation>zembliki: Could not write the output: %1.</translation>
    </message>
</context>
</TS>
