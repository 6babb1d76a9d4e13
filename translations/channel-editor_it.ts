<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>ChannelEditor</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Edit Satellites</source>
        <translation>Modifica satelliti</translation>
    </message>
    <message>
        <source>Edit Transponders</source>
        <translation>Modifica transponder</translation>
    </message>
    <message>
        <source>Edit Channels</source>
        <translation>Modifica canali</translation>
    </message>
    <message>
        <source>Edit Favourites</source>
        <translation>Modifica preferiti</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Apri la guida utente</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Too&amp;ls</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Export Channel List...</source>
        <translation>Esporta lista canali...</translation>
    </message>
    <message>
        <source>Print Channel List...</source>
        <translation>Stampa lista canali...</translation>
    </message>
    <message>
        <source>Apply Reference List...</source>
        <translation>Applica lista di riferimento...</translation>
    </message>
    <message>
        <source>Compare With File...</source>
        <translation>Confronta con file...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Trova...</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Move Page Up</source>
        <translation>Su di una pagina</translation>
    </message>
    <message>
        <source>Move Page Down</source>
        <translation>Giù di una pagina</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>Sposta in cima</translation>
    </message>
    <message>
        <source>Move To Bottom</source>
        <translation>Sposta in fondo</translation>
    </message>
    <message>
        <source>Move To Row...</source>
        <translation>Sposta alla riga...</translation>
    </message>
    <message>
        <source>Sort Selection By Name</source>
        <translation>Ordina selezione per nome</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Trova duplicati...</translation>
    </message>
    <message>
        <source>Check Channel List...</source>
        <translation>Verifica lista canali...</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Ripetuto</translation>
    </message>
    <message>
        <source>%1 channel moved to row %2</source>
        <translation>%1 canale spostato alla riga %2</translation>
    </message>
    <message>
        <source>%1 channels moved to row %2</source>
        <translation>%1 canali spostati alla riga %2</translation>
    </message>
    <message>
        <source>%1 channels sorted by name</source>
        <translation>%1 canali ordinati per nome</translation>
    </message>
    <message>
        <source>%1 duplicate removed</source>
        <translation>%1 duplicato rimosso</translation>
    </message>
    <message>
        <source>%1 duplicates removed</source>
        <translation>%1 duplicati rimossi</translation>
    </message>
    <message>
        <source>Move To Row</source>
        <translation>Sposta alla riga</translation>
    </message>
    <message>
        <source>Move the selected rows to row (1 - %1):</source>
        <translation>Sposta le righe selezionate alla riga (1 - %1):</translation>
    </message>
    <message>
        <source>Reference list applied: %1 channels matched, %2 new.</source>
        <translation>Lista di riferimento applicata: %1 canali abbinati, %2 nuovi.</translation>
    </message>
    <message>
        <source>Channel list exported: %1 channels.</source>
        <translation>Lista canali esportata: %1 canali.</translation>
    </message>
    <message>
        <source>The channel list has changes that are not saved yet.</source>
        <translation>La lista canali contiene modifiche non salvate.</translation>
    </message>
    <message>
        <source>Save them as a new channel file first?</source>
        <translation>Salvarle prima come nuovo file canali?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Edits the channel list (.vcn) of the V.O.R.N Z5 Duo satellite receiver: satellites, transponders, channels and five favourite groups. The opened file is never overwritten; the new list is saved beside it as NEW_&lt;name&gt;.</source>
        <translation>Modifica la lista canali (.vcn) del ricevitore satellitare V.O.R.N Z5 Duo: satelliti, transponder, canali e cinque gruppi di preferiti. Il file aperto non viene mai sovrascritto; la nuova lista viene salvata accanto ad esso come NEW_&lt;name&gt;.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Software libero distribuito secondo la GNU General Public License, versione 3 o (a tua scelta) qualsiasi versione successiva. Viene fornito SENZA ALCUNA GARANZIA.</translation>
    </message>
    <message>
        <source>VORN Channel Files (*.vcn)</source>
        <translation>File canali VORN (*.vcn)</translation>
    </message>
    <message>
        <source>TP Signature : OK</source>
        <translation>Firma TP : OK</translation>
    </message>
    <message>
        <source>Wrong TP Signature</source>
        <translation>Firma TP errata</translation>
    </message>
    <message>
        <source>TP DataBase : OK</source>
        <translation>Database TP : OK</translation>
    </message>
    <message>
        <source>Wrong TP DataBase Version</source>
        <translation>Versione database TP errata</translation>
    </message>
    <message>
        <source>Wrong TP DataBase Count</source>
        <translation>Conteggio database TP errato</translation>
    </message>
    <message>
        <source>TP DataBase CRC : OK</source>
        <translation>CRC database TP : OK</translation>
    </message>
    <message>
        <source>Wrong TP DataBase CRC</source>
        <translation>CRC database TP errato</translation>
    </message>
    <message>
        <source>Service Signature : OK</source>
        <translation>Firma servizi : OK</translation>
    </message>
    <message>
        <source>Wrong Service Signature</source>
        <translation>Firma servizi errata</translation>
    </message>
    <message>
        <source>Service DataBase : OK</source>
        <translation>Database servizi : OK</translation>
    </message>
    <message>
        <source>Wrong Service DataBase Version</source>
        <translation>Versione database servizi errata</translation>
    </message>
    <message>
        <source>Wrong Service DataBase Count</source>
        <translation>Conteggio database servizi errato</translation>
    </message>
    <message>
        <source>Service DataBase CRC : OK</source>
        <translation>CRC database servizi : OK</translation>
    </message>
    <message>
        <source>Wrong Service DataBase CRC</source>
        <translation>CRC database servizi errato</translation>
    </message>
    <message>
        <source>Config Signature : OK</source>
        <translation>Firma config. : OK</translation>
    </message>
    <message>
        <source>Wrong Config Signature</source>
        <translation>Firma config. errata</translation>
    </message>
    <message>
        <source>Config CRC : OK</source>
        <translation>CRC config. : OK</translation>
    </message>
    <message>
        <source>Wrong Config CRC</source>
        <translation>CRC config. errato</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Il file è in uso da parte di un altro programma.</translation>
    </message>
    <message>
        <source>Error[0] : Wrong File Format.</source>
        <translation>Error[0] : Formato file errato.</translation>
    </message>
    <message>
        <source>Error[1] : Couldn&apos;t open VORN channel file.
</source>
        <translation>Error[1] : Impossibile aprire il file canali VORN.
</translation>
    </message>
    <message>
        <source>Error[2] : Wrong file format, Not a VORN File!</source>
        <translation>Error[2] : Formato file errato, non è un file VORN!</translation>
    </message>
    <message>
        <source>Error[3] : Wrong file format, Not a channel File!</source>
        <translation>Error[3] : Formato file errato, non è un file canali!</translation>
    </message>
    <message>
        <source>Error[4] : Wrong CRC, The file is corrupted!</source>
        <translation>Error[4] : CRC errato, il file è danneggiato!</translation>
    </message>
    <message>
        <source>Error[5] : Wrong Config file, The file is corrupted!</source>
        <translation>Error[5] : File di configurazione errato, il file è danneggiato!</translation>
    </message>
    <message>
        <source>Error[6] : Wrong transponder list, The file is corrupted!</source>
        <translation>Error[6] : Lista transponder errata, il file è danneggiato!</translation>
    </message>
    <message>
        <source>Error[7] : Wrong service List, The file is corrupted!</source>
        <translation>Error[7] : Lista servizi errata, il file è danneggiato!</translation>
    </message>
    <message>
        <source>Problem writing to file.</source>
        <translation>Errore di scrittura del file.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Errore file</translation>
    </message>
    <message>
        <source>CRC Error</source>
        <translation>Errore CRC</translation>
    </message>
    <message>
        <source>Config Error</source>
        <translation>Errore config.</translation>
    </message>
    <message>
        <source>Tp Error</source>
        <translation>Errore TP</translation>
    </message>
    <message>
        <source>List Error</source>
        <translation>Errore lista</translation>
    </message>
    <message>
        <source>Error creating new file.</source>
        <translation>Errore creazione nuovo file.</translation>
    </message>
    <message>
        <source>Level[8] : Couldn&apos;t create New VCN File.</source>
        <translation>Level[8] : Impossibile creare il nuovo file VCN.</translation>
    </message>
    <message>
        <source>Level[9] : Couldn&apos;t create New VCN File.</source>
        <translation>Level[9] : Impossibile creare il nuovo file VCN.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Saving....</source>
        <translation>Salvataggio....</translation>
    </message>
    <message>
        <source>The New VORN Channel File Successfully Created.</source>
        <translation>Nuovo file canali VORN creato correttamente.</translation>
    </message>
    <message>
        <source> Created</source>
        <translation> creato</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Move Error</source>
        <translation>Errore spostamento</translation>
    </message>
    <message>
        <source>You must move Selection.</source>
        <translation>Occorre spostare la selezione.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>&apos;%1&apos; non è un valore intero valido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>&apos;%1&apos; non è un numero decimale valido.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range: enter a number from %3 to %4.</source>
        <translation>%1 %2 è fuori intervallo: inserire un numero da %3 a %4.</translation>
    </message>
    <message>
        <source>The orbital position must lie between 0,0 and 180,0 degrees.</source>
        <translation>La posizione orbitale deve essere compresa tra 0,0 e 180,0 gradi.</translation>
    </message>
    <message>
        <source>Export Channel List</source>
        <translation>Esporta lista canali</translation>
    </message>
    <message>
        <source>Channel lists (*.csv *.html)</source>
        <translation>Liste canali (*.csv *.html)</translation>
    </message>
    <message>
        <source>Give the file a name that ends in .csv (for a spreadsheet) or .html (for a web page).</source>
        <translation>Assegnare al file un nome che termina con .csv (foglio di calcolo) o .html (pagina web).</translation>
    </message>
    <message>
        <source> could not be written: %1.</source>
        <translation> non può essere scritto: %1.</translation>
    </message>
    <message>
        <source>Print Channel List</source>
        <translation>Stampa lista canali</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Nome sat.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliti</translation>
    </message>
    <message>
        <source>Satellite Settings</source>
        <translation>Impostazioni satellite</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nome satellite</translation>
    </message>
    <message>
        <source>Orbital Position</source>
        <translation>Posizione orbitale</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ovest</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Tipo LNB</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universale</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Low Frequency</source>
        <translation>Frequenza bassa</translation>
    </message>
    <message>
        <source>High frequency</source>
        <translation>Frequenza alta</translation>
    </message>
    <message>
        <source>DiSEqC Type</source>
        <translation>Tipo DiSEqC</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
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
        <translation>Motore</translation>
    </message>
    <message>
        <source>Goto X</source>
        <translation>Goto X</translation>
    </message>
    <message>
        <source>DiSEqC Port</source>
        <translation>Porta DiSEqC</translation>
    </message>
    <message>
        <source>Port A</source>
        <translation>Porta A</translation>
    </message>
    <message>
        <source>Port B</source>
        <translation>Porta B</translation>
    </message>
    <message>
        <source>Port C</source>
        <translation>Porta C</translation>
    </message>
    <message>
        <source>Port D</source>
        <translation>Porta D</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Applica modifiche</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add satellite</source>
        <translation>Aggiungi satellite</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Choose Satellite</source>
        <translation>Scegli satellite</translation>
    </message>
    <message>
        <source>Transponder Edit</source>
        <translation>Modifica transponder</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarità</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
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
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Aggiungi transponder</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Elimina selezionati</translation>
    </message>
    <message>
        <source>Number Of Transponders In The current Satellite : %1/%2</source>
        <translation>Numero di transponder nel satellite corrente : %1/%2</translation>
    </message>
    <message>
        <source>Number Of Transponders In The current Satellite : .../...</source>
        <translation>Numero di transponder nel satellite corrente : .../...</translation>
    </message>
    <message>
        <source>Number Of Transponders In The Whole Data Base   : %1/%2</source>
        <translation>Numero di transponder nell&apos;intero database   : %1/%2</translation>
    </message>
    <message>
        <source>Number Of Transponders In The Whole Data Base   : ..../....</source>
        <translation>Numero di transponder nell&apos;intero database   : ..../....</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Tv or Radio</source>
        <translation>TV o radio</translation>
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
        <translation>Satellite</translation>
    </message>
    <message>
        <source>All Satellites</source>
        <translation>Tutti i satelliti</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordina per</translation>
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
        <translation>Codif.</translation>
    </message>
    <message>
        <source>caID</source>
        <translation>caID</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Provider</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Lingua </translation>
    </message>
    <message>
        <source>Additional List</source>
        <translation>Lista aggiuntiva</translation>
    </message>
    <message>
        <source>All ...</source>
        <translation>Tutti ...</translation>
    </message>
    <message>
        <source>All Systems</source>
        <translation>Tutti i sistemi</translation>
    </message>
    <message>
        <source>All Providers</source>
        <translation>Tutti i provider</translation>
    </message>
    <message>
        <source>All Languages</source>
        <translation>Tutte le lingue</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Num.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloc.</translation>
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
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>In Fav %1</source>
        <translation>In Fav %1</translation>
    </message>
    <message>
        <source>Channel Edit</source>
        <translation>Modifica canale</translation>
    </message>
    <message>
        <source>Channel Name : </source>
        <translation>Nome canale : </translation>
    </message>
    <message>
        <source>Provider Name : </source>
        <translation>Nome provider : </translation>
    </message>
    <message>
        <source>Service ID : </source>
        <translation>ID servizio : </translation>
    </message>
    <message>
        <source>Video Pid : </source>
        <translation>PID video : </translation>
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
        <translation>Tipo</translation>
    </message>
    <message>
        <source>CA Flag</source>
        <translation>Flag CA</translation>
    </message>
    <message>
        <source>Free To Air</source>
        <translation>In chiaro</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Codificato</translation>
    </message>
    <message>
        <source>Lock/Unlock Selected</source>
        <translation>Blocca/sblocca selezionati</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav1</source>
        <translation>Aggiungi a/rimuovi da Fav1</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav2</source>
        <translation>Aggiungi a/rimuovi da Fav2</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav3</source>
        <translation>Aggiungi a/rimuovi da Fav3</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav4</source>
        <translation>Aggiungi a/rimuovi da Fav4</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav5</source>
        <translation>Aggiungi a/rimuovi da Fav5</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID servizio</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Trova un canale</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Select A Satellite &amp; A Transponder</source>
        <translation>Seleziona un satellite e un transponder</translation>
    </message>
    <message>
        <source>Choose A Satellite</source>
        <translation>Scegli un satellite</translation>
    </message>
    <message>
        <source>Choose A Transponder</source>
        <translation>Scegli un transponder</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>No Transponders</source>
        <translation>Nessun transponder</translation>
    </message>
    <message>
        <source>Favourite members</source>
        <translation>Canali preferiti</translation>
    </message>
    <message>
        <source>Favourite Groups</source>
        <translation>Gruppi preferiti</translation>
    </message>
    <message>
        <source>Choose Group</source>
        <translation>Scegli gruppo</translation>
    </message>
    <message>
        <source>Group Names</source>
        <translation>Nomi gruppi</translation>
    </message>
    <message>
        <source>Fav %1 name</source>
        <translation>Nome Fav %1</translation>
    </message>
    <message>
        <source>Fav%1 List Contains: %2 / %3</source>
        <translation>La lista Fav%1 contiene: %2 / %3</translation>
    </message>
    <message>
        <source>Apply Reference List</source>
        <translation>Applica lista di riferimento</translation>
    </message>
    <message>
        <source>Matched by service ID: %1</source>
        <translation>Abbinati per ID servizio: %1</translation>
    </message>
    <message>
        <source>Matched by name: %1</source>
        <translation>Abbinati per nome: %1</translation>
    </message>
    <message>
        <source>Unmatched in the reference: %1</source>
        <translation>Non abbinati nel riferimento: %1</translation>
    </message>
    <message>
        <source>Unmatched in the target: %1</source>
        <translation>Non abbinati nella destinazione: %1</translation>
    </message>
    <message>
        <source>Favourite group members kept: %1</source>
        <translation>Membri preferiti mantenuti: %1</translation>
    </message>
    <message>
        <source>Favourite group members dropped: %1</source>
        <translation>Membri preferiti scartati: %1</translation>
    </message>
    <message>
        <source>The open list after the carry-over:</source>
        <translation>La lista aperta dopo il trasferimento:</translation>
    </message>
    <message>
        <source>Channels of the reference not in this list:</source>
        <translation>Canali del riferimento assenti in questa lista:</translation>
    </message>
    <message>
        <source>The channels after the carry-over</source>
        <translation>I canali dopo il trasferimento</translation>
    </message>
    <message>
        <source>The reference&apos;s channels not in this list</source>
        <translation>Canali del riferimento assenti in questa lista</translation>
    </message>
    <message>
        <source>Carry:</source>
        <translation>Riporta:</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Locks</source>
        <translation>Blocchi</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Trovato</translation>
    </message>
    <message>
        <source>Not In This List</source>
        <translation>Non in questa lista</translation>
    </message>
    <message>
        <source>new in this list</source>
        <translation>nuovo in questa lista</translation>
    </message>
    <message>
        <source>by service ID</source>
        <translation>per ID servizio</translation>
    </message>
    <message>
        <source>by name</source>
        <translation>per nome</translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation>Confronta con file</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifiche</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Nessuna differenza.</translation>
    </message>
    <message>
        <source>Show Channel</source>
        <translation>Mostra canale</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>satellites: %1 added, %2 removed, %3 changed; transponders: %4 added, %5 removed; services: %6 added, %7 removed, %8 renamed, %9 moved, %10 PIDs changed, %11 CA flag changed, %12 lock changed, %13 favourites changed</source>
        <translation>satelliti: %1 aggiunti, %2 rimossi, %3 modificati; transponder: %4 aggiunti, %5 rimossi; servizi: %6 aggiunti, %7 rimossi, %8 rinominati, %9 spostati, %10 cambi di PID, %11 di flag CA, %12 di blocco, %13 di preferiti</translation>
    </message>
    <message>
        <source>satellite added</source>
        <translation>satellite aggiunto</translation>
    </message>
    <message>
        <source>satellite removed</source>
        <translation>satellite rimosso</translation>
    </message>
    <message>
        <source>satellite changed</source>
        <translation>satellite modificato</translation>
    </message>
    <message>
        <source>transponder added</source>
        <translation>transponder aggiunto</translation>
    </message>
    <message>
        <source>transponder removed</source>
        <translation>transponder rimosso</translation>
    </message>
    <message>
        <source>channel added</source>
        <translation>canale aggiunto</translation>
    </message>
    <message>
        <source>channel removed</source>
        <translation>canale rimosso</translation>
    </message>
    <message>
        <source>channel renamed</source>
        <translation>canale rinominato</translation>
    </message>
    <message>
        <source>channel moved</source>
        <translation>canale spostato</translation>
    </message>
    <message>
        <source>channel PIDs</source>
        <translation>PID del canale</translation>
    </message>
    <message>
        <source>channel CA flag</source>
        <translation>flag CA del canale</translation>
    </message>
    <message>
        <source>channel lock</source>
        <translation>blocco del canale</translation>
    </message>
    <message>
        <source>channel favourites</source>
        <translation>preferiti del canale</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Trova duplicati</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>service ID</source>
        <translation>ID servizio</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Mantieni</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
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
        <translation>Nessun duplicato trovato.</translation>
    </message>
    <message>
        <source>Keep/Remove Selected</source>
        <translation>Mantieni/rimuovi selezionati</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Rimuovi duplicati</translation>
    </message>
    <message>
        <source>Channels listed more than once (one service ID on one transponder): %1</source>
        <translation>Canali elencati più volte (un ID servizio su un transponder): %1</translation>
    </message>
    <message>
        <source>Names on one satellite with other service IDs: %1</source>
        <translation>Nomi su un satellite con altri ID servizio: %1</translation>
    </message>
    <message>
        <source>Copies chosen for removal: %1</source>
        <translation>Copie scelte per la rimozione: %1</translation>
    </message>
    <message>
        <source>Check Channel List</source>
        <translation>Verifica lista canali</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Anomalie</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Anomalia</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dove</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>No findings.</source>
        <translation>Nessuna anomalia.</translation>
    </message>
    <message>
        <source>Nothing to mend.</source>
        <translation>Niente da correggere.</translation>
    </message>
    <message>
        <source>1 finding.</source>
        <translation>1 anomalia.</translation>
    </message>
    <message>
        <source>%1 findings.</source>
        <translation>%1 anomalie.</translation>
    </message>
    <message>
        <source>service without a transponder</source>
        <translation>servizio senza transponder</translation>
    </message>
    <message>
        <source>transponder of an unused satellite slot</source>
        <translation>transponder di uno slot satellite inutilizzato</translation>
    </message>
    <message>
        <source>satellite with more than 200 transponders</source>
        <translation>satellite con più di 200 transponder</translation>
    </message>
    <message>
        <source>service ID repeated on a transponder</source>
        <translation>ID servizio ripetuto su un transponder</translation>
    </message>
    <message>
        <source>favourite entry matching no service</source>
        <translation>voce preferiti senza servizio corrispondente</translation>
    </message>
    <message>
        <source>favourite group past 200 entries</source>
        <translation>gruppo preferiti oltre 200 voci</translation>
    </message>
    <message>
        <source>name with bytes after its end</source>
        <translation>nome con byte dopo la fine</translation>
    </message>
    <message>
        <source>radio service with a video PID</source>
        <translation>servizio radio con PID video</translation>
    </message>
    <message>
        <source>TV service without a video PID</source>
        <translation>servizio TV senza PID video</translation>
    </message>
</context>
</TS>
