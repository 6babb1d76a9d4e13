<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>ChannelEditor</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Edit Satellites</source>
        <translation>Edytuj satelity</translation>
    </message>
    <message>
        <source>Edit Transponders</source>
        <translation>Edytuj transpondery</translation>
    </message>
    <message>
        <source>Edit Channels</source>
        <translation>Edytuj kanały</translation>
    </message>
    <message>
        <source>Edit Favourites</source>
        <translation>Edytuj ulubione</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Otwórz podręcznik</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Podręcznik</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>Too&amp;ls</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otwórz...</translation>
    </message>
    <message>
        <source>Export Channel List...</source>
        <translation>Eksportuj listę kanałów...</translation>
    </message>
    <message>
        <source>Print Channel List...</source>
        <translation>Drukuj listę kanałów...</translation>
    </message>
    <message>
        <source>Apply Reference List...</source>
        <translation>Zastosuj listę wzorcową...</translation>
    </message>
    <message>
        <source>Compare With File...</source>
        <translation>Porównaj z plikiem...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Znajdź...</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Move Page Up</source>
        <translation>Stronę w górę</translation>
    </message>
    <message>
        <source>Move Page Down</source>
        <translation>Stronę w dół</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>Na początek</translation>
    </message>
    <message>
        <source>Move To Bottom</source>
        <translation>Na koniec</translation>
    </message>
    <message>
        <source>Move To Row...</source>
        <translation>Do wiersza...</translation>
    </message>
    <message>
        <source>Sort Selection By Name</source>
        <translation>Sortuj zaznaczenie wg nazwy</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Znajdź duplikaty...</translation>
    </message>
    <message>
        <source>Check Channel List...</source>
        <translation>Sprawdź listę kanałów...</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Podręcznik</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Cofnięto</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Ponowiono</translation>
    </message>
    <message>
        <source>%1 channel moved to row %2</source>
        <translation>Kanały przeniesione do wiersza %2: %1</translation>
    </message>
    <message>
        <source>%1 channels moved to row %2</source>
        <translation>Kanały przeniesione do wiersza %2: %1</translation>
    </message>
    <message>
        <source>%1 channels sorted by name</source>
        <translation>Kanały posortowane wg nazwy: %1</translation>
    </message>
    <message>
        <source>%1 duplicate removed</source>
        <translation>Usunięte duplikaty: %1</translation>
    </message>
    <message>
        <source>%1 duplicates removed</source>
        <translation>Usunięte duplikaty: %1</translation>
    </message>
    <message>
        <source>Move To Row</source>
        <translation>Przenieś do wiersza</translation>
    </message>
    <message>
        <source>Move the selected rows to row (1 - %1):</source>
        <translation>Przenieś zaznaczenie do wiersza (1 - %1):</translation>
    </message>
    <message>
        <source>Reference list applied: %1 channels matched, %2 new.</source>
        <translation>Zastosowano listę wzorcową (dopasowane: %1, nowe: %2).</translation>
    </message>
    <message>
        <source>Channel list exported: %1 channels.</source>
        <translation>Wyeksportowano listę, liczba kanałów: %1.</translation>
    </message>
    <message>
        <source>The channel list has changes that are not saved yet.</source>
        <translation>Lista kanałów zawiera niezapisane zmiany.</translation>
    </message>
    <message>
        <source>Save them as a new channel file first?</source>
        <translation>Czy najpierw zapisać je jako nowy plik kanałów?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Edits the channel list (.vcn) of the V.O.R.N Z5 Duo satellite receiver: satellites, transponders, channels and five favourite groups. The opened file is never overwritten; the new list is saved beside it as NEW_&lt;name&gt;.</source>
        <translation>Edytuje listę kanałów (.vcn) odbiornika satelitarnego V.O.R.N Z5 Duo: satelity, transpondery, kanały i pięć grup ulubionych. Otwarty plik nigdy nie jest nadpisywany; nowa lista jest zapisywana obok niego jako NEW_&lt;name&gt;.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Wolne oprogramowanie na licencji GNU General Public License w wersji 3 lub (według uznania) dowolnej późniejszej. Program jest dostarczany BEZ JAKIEJKOLWIEK GWARANCJI.</translation>
    </message>
    <message>
        <source>VORN Channel Files (*.vcn)</source>
        <translation>Pliki kanałów VORN (*.vcn)</translation>
    </message>
    <message>
        <source>TP Signature : OK</source>
        <translation>Sygnatura TP : OK</translation>
    </message>
    <message>
        <source>Wrong TP Signature</source>
        <translation>Błędna sygnatura TP</translation>
    </message>
    <message>
        <source>TP DataBase : OK</source>
        <translation>Baza TP : OK</translation>
    </message>
    <message>
        <source>Wrong TP DataBase Version</source>
        <translation>Błędna wersja bazy TP</translation>
    </message>
    <message>
        <source>Wrong TP DataBase Count</source>
        <translation>Błędna liczba wpisów bazy TP</translation>
    </message>
    <message>
        <source>TP DataBase CRC : OK</source>
        <translation>CRC bazy TP : OK</translation>
    </message>
    <message>
        <source>Wrong TP DataBase CRC</source>
        <translation>Błędne CRC bazy TP</translation>
    </message>
    <message>
        <source>Service Signature : OK</source>
        <translation>Sygnatura usług : OK</translation>
    </message>
    <message>
        <source>Wrong Service Signature</source>
        <translation>Błędna sygnatura usług</translation>
    </message>
    <message>
        <source>Service DataBase : OK</source>
        <translation>Baza usług : OK</translation>
    </message>
    <message>
        <source>Wrong Service DataBase Version</source>
        <translation>Błędna wersja bazy usług</translation>
    </message>
    <message>
        <source>Wrong Service DataBase Count</source>
        <translation>Błędna liczba wpisów bazy usług</translation>
    </message>
    <message>
        <source>Service DataBase CRC : OK</source>
        <translation>CRC bazy usług : OK</translation>
    </message>
    <message>
        <source>Wrong Service DataBase CRC</source>
        <translation>Błędne CRC bazy usług</translation>
    </message>
    <message>
        <source>Config Signature : OK</source>
        <translation>Sygnatura konfiguracji : OK</translation>
    </message>
    <message>
        <source>Wrong Config Signature</source>
        <translation>Błędna sygnatura konfiguracji</translation>
    </message>
    <message>
        <source>Config CRC : OK</source>
        <translation>CRC konfiguracji : OK</translation>
    </message>
    <message>
        <source>Wrong Config CRC</source>
        <translation>Błędne CRC konfiguracji</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Plik jest używany przez inny program.</translation>
    </message>
    <message>
        <source>Error[0] : Wrong File Format.</source>
        <translation>Error[0] : Błędny format pliku.</translation>
    </message>
    <message>
        <source>Error[1] : Couldn&apos;t open VORN channel file.
</source>
        <translation>Error[1] : Nie można otworzyć pliku kanałów VORN.
</translation>
    </message>
    <message>
        <source>Error[2] : Wrong file format, Not a VORN File!</source>
        <translation>Error[2] : Błędny format pliku, to nie jest plik VORN!</translation>
    </message>
    <message>
        <source>Error[3] : Wrong file format, Not a channel File!</source>
        <translation>Error[3] : Błędny format pliku, to nie jest plik kanałów!</translation>
    </message>
    <message>
        <source>Error[4] : Wrong CRC, The file is corrupted!</source>
        <translation>Error[4] : Błędne CRC, plik jest uszkodzony!</translation>
    </message>
    <message>
        <source>Error[5] : Wrong Config file, The file is corrupted!</source>
        <translation>Error[5] : Błędny plik konfiguracji, plik jest uszkodzony!</translation>
    </message>
    <message>
        <source>Error[6] : Wrong transponder list, The file is corrupted!</source>
        <translation>Error[6] : Błędna lista transponderów, plik jest uszkodzony!</translation>
    </message>
    <message>
        <source>Error[7] : Wrong service List, The file is corrupted!</source>
        <translation>Error[7] : Błędna lista usług, plik jest uszkodzony!</translation>
    </message>
    <message>
        <source>Problem writing to file.</source>
        <translation>Problem z zapisem do pliku.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Błąd pliku</translation>
    </message>
    <message>
        <source>CRC Error</source>
        <translation>Błąd CRC</translation>
    </message>
    <message>
        <source>Config Error</source>
        <translation>Błąd konfiguracji</translation>
    </message>
    <message>
        <source>Tp Error</source>
        <translation>Błąd TP</translation>
    </message>
    <message>
        <source>List Error</source>
        <translation>Błąd listy</translation>
    </message>
    <message>
        <source>Error creating new file.</source>
        <translation>Błąd tworzenia nowego pliku.</translation>
    </message>
    <message>
        <source>Level[8] : Couldn&apos;t create New VCN File.</source>
        <translation>Level[8] : Nie można utworzyć nowego pliku VCN.</translation>
    </message>
    <message>
        <source>Level[9] : Couldn&apos;t create New VCN File.</source>
        <translation>Level[9] : Nie można utworzyć nowego pliku VCN.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Saving....</source>
        <translation>Zapisywanie....</translation>
    </message>
    <message>
        <source>The New VORN Channel File Successfully Created.</source>
        <translation>Nowy plik kanałów VORN został utworzony.</translation>
    </message>
    <message>
        <source> Created</source>
        <translation> utworzony</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sukces</translation>
    </message>
    <message>
        <source>Move Error</source>
        <translation>Błąd przenoszenia</translation>
    </message>
    <message>
        <source>You must move Selection.</source>
        <translation>Musisz przenieść zaznaczenie.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>&apos;%1&apos; nie jest poprawną liczbą całkowitą.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>&apos;%1&apos; nie jest poprawną liczbą dziesiętną.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range: enter a number from %3 to %4.</source>
        <translation>%1 %2 poza zakresem: podaj liczbę od %3 do %4.</translation>
    </message>
    <message>
        <source>The orbital position must lie between 0,0 and 180,0 degrees.</source>
        <translation>Pozycja orbitalna musi mieścić się między 0,0 a 180,0 stopni.</translation>
    </message>
    <message>
        <source>Export Channel List</source>
        <translation>Eksport listy kanałów</translation>
    </message>
    <message>
        <source>Channel lists (*.csv *.html)</source>
        <translation>Listy kanałów (*.csv *.html)</translation>
    </message>
    <message>
        <source>Give the file a name that ends in .csv (for a spreadsheet) or .html (for a web page).</source>
        <translation>Nazwa pliku musi kończyć się na .csv (arkusz kalkulacyjny) lub .html (strona WWW).</translation>
    </message>
    <message>
        <source> could not be written: %1.</source>
        <translation> nie mógł zostać zapisany: %1.</translation>
    </message>
    <message>
        <source>Print Channel List</source>
        <translation>Drukuj listę kanałów</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Nazwa sat.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelity</translation>
    </message>
    <message>
        <source>Satellite Settings</source>
        <translation>Ustawienia satelity</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nazwa satelity</translation>
    </message>
    <message>
        <source>Orbital Position</source>
        <translation>Pozycja orbitalna</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Zachód</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Wschód</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Typ LNB</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Uniwersalny</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Low Frequency</source>
        <translation>Dolna częst.</translation>
    </message>
    <message>
        <source>High frequency</source>
        <translation>Górna częst.</translation>
    </message>
    <message>
        <source>DiSEqC Type</source>
        <translation>Typ DiSEqC</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>ToneBurst</source>
        <translation>ToneBurst</translation>
    </message>
    <message>
        <source>Switch 1.0</source>
        <translation>Switch 1.0</translation>
    </message>
    <message>
        <source>Switch 1.1</source>
        <translation>Switch 1.1</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Silnik</translation>
    </message>
    <message>
        <source>Goto X</source>
        <translation>Goto X</translation>
    </message>
    <message>
        <source>DiSEqC Port</source>
        <translation>Port DiSEqC</translation>
    </message>
    <message>
        <source>Port A</source>
        <translation>Port A</translation>
    </message>
    <message>
        <source>Port B</source>
        <translation>Port B</translation>
    </message>
    <message>
        <source>Port C</source>
        <translation>Port C</translation>
    </message>
    <message>
        <source>Port D</source>
        <translation>Port D</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Zastosuj zmiany</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Add satellite</source>
        <translation>Dodaj satelitę</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondery</translation>
    </message>
    <message>
        <source>Choose Satellite</source>
        <translation>Wybierz satelitę</translation>
    </message>
    <message>
        <source>Transponder Edit</source>
        <translation>Edycja transpondera</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotl.</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Szybk. symboli</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polaryz.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>F.E.C</source>
        <translation>F.E.C</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Dodaj transponder</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Usuń zaznaczone</translation>
    </message>
    <message>
        <source>Number Of Transponders In The current Satellite : %1/%2</source>
        <translation>Liczba transponderów na bieżącym satelicie : %1/%2</translation>
    </message>
    <message>
        <source>Number Of Transponders In The current Satellite : .../...</source>
        <translation>Liczba transponderów na bieżącym satelicie : .../...</translation>
    </message>
    <message>
        <source>Number Of Transponders In The Whole Data Base   : %1/%2</source>
        <translation>Liczba transponderów w całej bazie danych   : %1/%2</translation>
    </message>
    <message>
        <source>Number Of Transponders In The Whole Data Base   : ..../....</source>
        <translation>Liczba transponderów w całej bazie danych   : ..../....</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Tv or Radio</source>
        <translation>TV lub radio</translation>
    </message>
    <message>
        <source>Tv</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Sat Sort</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>All Satellites</source>
        <translation>Wszystkie satelity</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortuj wg</translation>
    </message>
    <message>
        <source>1-2-3</source>
        <translation>1-2-3</translation>
    </message>
    <message>
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message>
        <source>Z - A</source>
        <translation>Z - A</translation>
    </message>
    <message>
        <source>FTA</source>
        <translation>FTA</translation>
    </message>
    <message>
        <source>Scramb.</source>
        <translation>Kodow.</translation>
    </message>
    <message>
        <source>caID</source>
        <translation>caID</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Dostawca</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Język </translation>
    </message>
    <message>
        <source>Additional List</source>
        <translation>Lista dodatkowa</translation>
    </message>
    <message>
        <source>All ...</source>
        <translation>Wszystkie ...</translation>
    </message>
    <message>
        <source>All Systems</source>
        <translation>Wszystkie systemy</translation>
    </message>
    <message>
        <source>All Providers</source>
        <translation>Wszyscy dostawcy</translation>
    </message>
    <message>
        <source>All Languages</source>
        <translation>Wszystkie języki</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Num.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blok.</translation>
    </message>
    <message>
        <source>Fav 1</source>
        <translation>Fav 1</translation>
    </message>
    <message>
        <source>Fav 2</source>
        <translation>Fav 2</translation>
    </message>
    <message>
        <source>Fav 3</source>
        <translation>Fav 3</translation>
    </message>
    <message>
        <source>Fav 4</source>
        <translation>Fav 4</translation>
    </message>
    <message>
        <source>Fav 5</source>
        <translation>Fav 5</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zablok.</translation>
    </message>
    <message>
        <source>In Fav %1</source>
        <translation>W Fav %1</translation>
    </message>
    <message>
        <source>Channel Edit</source>
        <translation>Edycja kanału</translation>
    </message>
    <message>
        <source>Channel Name : </source>
        <translation>Nazwa kanału : </translation>
    </message>
    <message>
        <source>Provider Name : </source>
        <translation>Dostawca : </translation>
    </message>
    <message>
        <source>Service ID : </source>
        <translation>ID usługi : </translation>
    </message>
    <message>
        <source>Video Pid : </source>
        <translation>PID wideo : </translation>
    </message>
    <message>
        <source>Audio Pid : </source>
        <translation>PID audio : </translation>
    </message>
    <message>
        <source>PCR Pid : </source>
        <translation>PID PCR : </translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>CA Flag</source>
        <translation>Flaga CA</translation>
    </message>
    <message>
        <source>Free To Air</source>
        <translation>FTA</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Kodowany</translation>
    </message>
    <message>
        <source>Lock/Unlock Selected</source>
        <translation>Zablokuj/odblokuj zaznaczone</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav1</source>
        <translation>Dodaj do/usuń z Fav1</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav2</source>
        <translation>Dodaj do/usuń z Fav2</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav3</source>
        <translation>Dodaj do/usuń z Fav3</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav4</source>
        <translation>Dodaj do/usuń z Fav4</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav5</source>
        <translation>Dodaj do/usuń z Fav5</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID usługi</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Znajdź kanał</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Select A Satellite &amp; A Transponder</source>
        <translation>Wybierz satelitę i transponder</translation>
    </message>
    <message>
        <source>Choose A Satellite</source>
        <translation>Wybierz satelitę</translation>
    </message>
    <message>
        <source>Choose A Transponder</source>
        <translation>Wybierz transponder</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>No Transponders</source>
        <translation>Brak transponderów</translation>
    </message>
    <message>
        <source>Favourite members</source>
        <translation>Kanały w ulubionych</translation>
    </message>
    <message>
        <source>Favourite Groups</source>
        <translation>Grupy ulubionych</translation>
    </message>
    <message>
        <source>Choose Group</source>
        <translation>Wybierz grupę</translation>
    </message>
    <message>
        <source>Group Names</source>
        <translation>Nazwy grup</translation>
    </message>
    <message>
        <source>Fav %1 name</source>
        <translation>Nazwa Fav %1</translation>
    </message>
    <message>
        <source>Fav%1 List Contains: %2 / %3</source>
        <translation>Lista Fav%1 zawiera: %2 / %3</translation>
    </message>
    <message>
        <source>Apply Reference List</source>
        <translation>Zastosuj listę wzorcową</translation>
    </message>
    <message>
        <source>Matched by service ID: %1</source>
        <translation>Dopasowane wg ID usługi: %1</translation>
    </message>
    <message>
        <source>Matched by name: %1</source>
        <translation>Dopasowane wg nazwy: %1</translation>
    </message>
    <message>
        <source>Unmatched in the reference: %1</source>
        <translation>Niedopasowane we wzorcu: %1</translation>
    </message>
    <message>
        <source>Unmatched in the target: %1</source>
        <translation>Niedopasowane w docelowej: %1</translation>
    </message>
    <message>
        <source>Favourite group members kept: %1</source>
        <translation>Zachowane wpisy ulubionych: %1</translation>
    </message>
    <message>
        <source>Favourite group members dropped: %1</source>
        <translation>Usunięte wpisy ulubionych: %1</translation>
    </message>
    <message>
        <source>The open list after the carry-over:</source>
        <translation>Otwarta lista po przeniesieniu:</translation>
    </message>
    <message>
        <source>Channels of the reference not in this list:</source>
        <translation>Kanały wzorca spoza tej listy:</translation>
    </message>
    <message>
        <source>The channels after the carry-over</source>
        <translation>Kanały po przeniesieniu</translation>
    </message>
    <message>
        <source>The reference&apos;s channels not in this list</source>
        <translation>Kanały wzorca spoza tej listy</translation>
    </message>
    <message>
        <source>Carry:</source>
        <translation>Przenieś:</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Kolejność</translation>
    </message>
    <message>
        <source>Locks</source>
        <translation>Blokady</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Znaleziono</translation>
    </message>
    <message>
        <source>Not In This List</source>
        <translation>Brak na tej liście</translation>
    </message>
    <message>
        <source>new in this list</source>
        <translation>nowy na tej liście</translation>
    </message>
    <message>
        <source>by service ID</source>
        <translation>wg ID usługi</translation>
    </message>
    <message>
        <source>by name</source>
        <translation>wg nazwy</translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation>Porównaj z plikiem</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Zmiany</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmiana</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Co</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Brak różnic.</translation>
    </message>
    <message>
        <source>Show Channel</source>
        <translation>Pokaż kanał</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>satellites: %1 added, %2 removed, %3 changed; transponders: %4 added, %5 removed; services: %6 added, %7 removed, %8 renamed, %9 moved, %10 PIDs changed, %11 CA flag changed, %12 lock changed, %13 favourites changed</source>
        <translation>satelity: dodane %1, usunięte %2, zmienione %3; transpondery: dodane %4, usunięte %5; usługi: dodane %6, usunięte %7, przemianowane %8, przeniesione %9, zmiana PID %10, zmiana flagi CA %11, zmiana blokady %12, zmiana ulubionych %13</translation>
    </message>
    <message>
        <source>satellite added</source>
        <translation>dodano satelitę</translation>
    </message>
    <message>
        <source>satellite removed</source>
        <translation>usunięto satelitę</translation>
    </message>
    <message>
        <source>satellite changed</source>
        <translation>zmieniono satelitę</translation>
    </message>
    <message>
        <source>transponder added</source>
        <translation>dodano transponder</translation>
    </message>
    <message>
        <source>transponder removed</source>
        <translation>usunięto transponder</translation>
    </message>
    <message>
        <source>channel added</source>
        <translation>dodano kanał</translation>
    </message>
    <message>
        <source>channel removed</source>
        <translation>usunięto kanał</translation>
    </message>
    <message>
        <source>channel renamed</source>
        <translation>przemianowano kanał</translation>
    </message>
    <message>
        <source>channel moved</source>
        <translation>przeniesiono kanał</translation>
    </message>
    <message>
        <source>channel PIDs</source>
        <translation>PID kanału</translation>
    </message>
    <message>
        <source>channel CA flag</source>
        <translation>flaga CA kanału</translation>
    </message>
    <message>
        <source>channel lock</source>
        <translation>blokada kanału</translation>
    </message>
    <message>
        <source>channel favourites</source>
        <translation>ulubione kanału</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Znajdź duplikaty</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Zgodne</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>service ID</source>
        <translation>ID usługi</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>TV %1</source>
        <translation>TV %1</translation>
    </message>
    <message>
        <source>Radio %1</source>
        <translation>Radio %1</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>Nie znaleziono duplikatów.</translation>
    </message>
    <message>
        <source>Keep/Remove Selected</source>
        <translation>Zachowaj/usuń zaznaczone</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Usuń duplikaty</translation>
    </message>
    <message>
        <source>Channels listed more than once (one service ID on one transponder): %1</source>
        <translation>Kanały występujące wielokrotnie (jedno ID usługi na jednym transponderze): %1</translation>
    </message>
    <message>
        <source>Names on one satellite with other service IDs: %1</source>
        <translation>Nazwy na jednym satelicie z innymi ID usług: %1</translation>
    </message>
    <message>
        <source>Copies chosen for removal: %1</source>
        <translation>Kopie wybrane do usunięcia: %1</translation>
    </message>
    <message>
        <source>Check Channel List</source>
        <translation>Sprawdź listę kanałów</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Problemy</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Gdzie</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>No findings.</source>
        <translation>Brak problemów.</translation>
    </message>
    <message>
        <source>Nothing to mend.</source>
        <translation>Nic do naprawy.</translation>
    </message>
    <message>
        <source>1 finding.</source>
        <translation>1 problem.</translation>
    </message>
    <message>
        <source>%1 findings.</source>
        <translation>Problemy: %1.</translation>
    </message>
    <message>
        <source>service without a transponder</source>
        <translation>usługa bez transpondera</translation>
    </message>
    <message>
        <source>transponder of an unused satellite slot</source>
        <translation>transponder nieużywanego slotu satelity</translation>
    </message>
    <message>
        <source>satellite with more than 200 transponders</source>
        <translation>satelita z ponad 200 transponderami</translation>
    </message>
    <message>
        <source>service ID repeated on a transponder</source>
        <translation>ID usługi powtórzone na transponderze</translation>
    </message>
    <message>
        <source>favourite entry matching no service</source>
        <translation>wpis ulubionych bez pasującej usługi</translation>
    </message>
    <message>
        <source>favourite group past 200 entries</source>
        <translation>grupa ulubionych z ponad 200 wpisami</translation>
    </message>
    <message>
        <source>name with bytes after its end</source>
        <translation>nazwa z bajtami za jej końcem</translation>
    </message>
    <message>
        <source>radio service with a video PID</source>
        <translation>usługa radiowa z PID wideo</translation>
    </message>
    <message>
        <source>TV service without a video PID</source>
        <translation>usługa TV bez PID wideo</translation>
    </message>
</context>
</TS>
