<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>ChannelEditor</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Edit Satellites</source>
        <translation>Editar satélites</translation>
    </message>
    <message>
        <source>Edit Transponders</source>
        <translation>Editar transponders</translation>
    </message>
    <message>
        <source>Edit Channels</source>
        <translation>Editar canales</translation>
    </message>
    <message>
        <source>Edit Favourites</source>
        <translation>Editar favoritos</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Abrir guía de usuario</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guía de uso</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Too&amp;ls</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Export Channel List...</source>
        <translation>Exportar lista de canales...</translation>
    </message>
    <message>
        <source>Print Channel List...</source>
        <translation>Imprimir lista de canales...</translation>
    </message>
    <message>
        <source>Apply Reference List...</source>
        <translation>Aplicar lista de referencia...</translation>
    </message>
    <message>
        <source>Compare With File...</source>
        <translation>Comparar con archivo...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move Page Up</source>
        <translation>Subir página</translation>
    </message>
    <message>
        <source>Move Page Down</source>
        <translation>Bajar página</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>Mover al inicio</translation>
    </message>
    <message>
        <source>Move To Bottom</source>
        <translation>Mover al final</translation>
    </message>
    <message>
        <source>Move To Row...</source>
        <translation>Mover a la fila...</translation>
    </message>
    <message>
        <source>Sort Selection By Name</source>
        <translation>Ordenar selección por nombre</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Buscar duplicados...</translation>
    </message>
    <message>
        <source>Check Channel List...</source>
        <translation>Revisar lista de canales...</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guía de uso</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Deshecho</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Rehecho</translation>
    </message>
    <message>
        <source>%1 channel moved to row %2</source>
        <translation>%1 canal movido a la fila %2</translation>
    </message>
    <message>
        <source>%1 channels moved to row %2</source>
        <translation>%1 canales movidos a la fila %2</translation>
    </message>
    <message>
        <source>%1 channels sorted by name</source>
        <translation>%1 canales ordenados por nombre</translation>
    </message>
    <message>
        <source>%1 duplicate removed</source>
        <translation>%1 duplicado eliminado</translation>
    </message>
    <message>
        <source>%1 duplicates removed</source>
        <translation>%1 duplicados eliminados</translation>
    </message>
    <message>
        <source>Move To Row</source>
        <translation>Mover a la fila</translation>
    </message>
    <message>
        <source>Move the selected rows to row (1 - %1):</source>
        <translation>Mover filas seleccionadas a la fila (1 - %1):</translation>
    </message>
    <message>
        <source>Reference list applied: %1 channels matched, %2 new.</source>
        <translation>Lista de referencia aplicada: %1 canales coinciden, %2 nuevos.</translation>
    </message>
    <message>
        <source>Channel list exported: %1 channels.</source>
        <translation>Lista de canales exportada: %1 canales.</translation>
    </message>
    <message>
        <source>The channel list has changes that are not saved yet.</source>
        <translation>La lista de canales tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Save them as a new channel file first?</source>
        <translation>¿Guardarlos antes en un archivo nuevo?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Edits the channel list (.vcn) of the V.O.R.N Z5 Duo satellite receiver: satellites, transponders, channels and five favourite groups. The opened file is never overwritten; the new list is saved beside it as NEW_&lt;name&gt;.</source>
        <translation>Edita la lista de canales (.vcn) del receptor de satélite V.O.R.N Z5 Duo: satélites, transponders, canales y cinco grupos de favoritos. El archivo abierto nunca se sobrescribe; la nueva lista se guarda junto a él como NEW_&lt;name&gt;.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Software libre bajo la GNU General Public License, versión 3 o (a su elección) cualquier versión posterior. Se distribuye SIN NINGUNA GARANTÍA.</translation>
    </message>
    <message>
        <source>VORN Channel Files (*.vcn)</source>
        <translation>Archivos de canales VORN (*.vcn)</translation>
    </message>
    <message>
        <source>TP Signature : OK</source>
        <translation>Firma TP : OK</translation>
    </message>
    <message>
        <source>Wrong TP Signature</source>
        <translation>Firma TP incorrecta</translation>
    </message>
    <message>
        <source>TP DataBase : OK</source>
        <translation>BD TP : OK</translation>
    </message>
    <message>
        <source>Wrong TP DataBase Version</source>
        <translation>Versión de BD TP incorrecta</translation>
    </message>
    <message>
        <source>Wrong TP DataBase Count</source>
        <translation>Total de BD TP incorrecto</translation>
    </message>
    <message>
        <source>TP DataBase CRC : OK</source>
        <translation>CRC de BD TP : OK</translation>
    </message>
    <message>
        <source>Wrong TP DataBase CRC</source>
        <translation>CRC de BD TP incorrecto</translation>
    </message>
    <message>
        <source>Service Signature : OK</source>
        <translation>Firma de servicios : OK</translation>
    </message>
    <message>
        <source>Wrong Service Signature</source>
        <translation>Firma de servicios incorrecta</translation>
    </message>
    <message>
        <source>Service DataBase : OK</source>
        <translation>BD de servicios : OK</translation>
    </message>
    <message>
        <source>Wrong Service DataBase Version</source>
        <translation>Versión de BD de servicios incorrecta</translation>
    </message>
    <message>
        <source>Wrong Service DataBase Count</source>
        <translation>Total de BD de servicios incorrecto</translation>
    </message>
    <message>
        <source>Service DataBase CRC : OK</source>
        <translation>CRC de BD de servicios : OK</translation>
    </message>
    <message>
        <source>Wrong Service DataBase CRC</source>
        <translation>CRC de BD de servicios incorrecto</translation>
    </message>
    <message>
        <source>Config Signature : OK</source>
        <translation>Firma de config. : OK</translation>
    </message>
    <message>
        <source>Wrong Config Signature</source>
        <translation>Firma de config. incorrecta</translation>
    </message>
    <message>
        <source>Config CRC : OK</source>
        <translation>CRC de config. : OK</translation>
    </message>
    <message>
        <source>Wrong Config CRC</source>
        <translation>CRC de config. incorrecto</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>El archivo está en uso por otro programa.</translation>
    </message>
    <message>
        <source>Error[0] : Wrong File Format.</source>
        <translation>Error[0] : Formato de archivo incorrecto.</translation>
    </message>
    <message>
        <source>Error[1] : Couldn&apos;t open VORN channel file.
</source>
        <translation>Error[1] : No se pudo abrir el archivo de canales VORN.
</translation>
    </message>
    <message>
        <source>Error[2] : Wrong file format, Not a VORN File!</source>
        <translation>Error[2] : Formato incorrecto, ¡no es un archivo VORN!</translation>
    </message>
    <message>
        <source>Error[3] : Wrong file format, Not a channel File!</source>
        <translation>Error[3] : Formato incorrecto, ¡no es un archivo de canales!</translation>
    </message>
    <message>
        <source>Error[4] : Wrong CRC, The file is corrupted!</source>
        <translation>Error[4] : CRC incorrecto, ¡el archivo está dañado!</translation>
    </message>
    <message>
        <source>Error[5] : Wrong Config file, The file is corrupted!</source>
        <translation>Error[5] : Configuración incorrecta, ¡el archivo está dañado!</translation>
    </message>
    <message>
        <source>Error[6] : Wrong transponder list, The file is corrupted!</source>
        <translation>Error[6] : Lista de transponders incorrecta, ¡el archivo está dañado!</translation>
    </message>
    <message>
        <source>Error[7] : Wrong service List, The file is corrupted!</source>
        <translation>Error[7] : Lista de servicios incorrecta, ¡el archivo está dañado!</translation>
    </message>
    <message>
        <source>Problem writing to file.</source>
        <translation>Error al escribir el archivo.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>CRC Error</source>
        <translation>Error de CRC</translation>
    </message>
    <message>
        <source>Config Error</source>
        <translation>Error de config.</translation>
    </message>
    <message>
        <source>Tp Error</source>
        <translation>Error de TP</translation>
    </message>
    <message>
        <source>List Error</source>
        <translation>Error de lista</translation>
    </message>
    <message>
        <source>Error creating new file.</source>
        <translation>Error al crear archivo nuevo.</translation>
    </message>
    <message>
        <source>Level[8] : Couldn&apos;t create New VCN File.</source>
        <translation>Level[8] : No se pudo crear el nuevo archivo VCN.</translation>
    </message>
    <message>
        <source>Level[9] : Couldn&apos;t create New VCN File.</source>
        <translation>Level[9] : No se pudo crear el nuevo archivo VCN.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Saving....</source>
        <translation>Guardando....</translation>
    </message>
    <message>
        <source>The New VORN Channel File Successfully Created.</source>
        <translation>El nuevo archivo de canales VORN se creó correctamente.</translation>
    </message>
    <message>
        <source> Created</source>
        <translation> creado</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Move Error</source>
        <translation>Error al mover</translation>
    </message>
    <message>
        <source>You must move Selection.</source>
        <translation>Debe mover la selección.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>&apos;%1&apos; no es un valor entero válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>&apos;%1&apos; no es un número decimal válido.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range: enter a number from %3 to %4.</source>
        <translation>%1 %2 está fuera de rango: introduzca un número de %3 a %4.</translation>
    </message>
    <message>
        <source>The orbital position must lie between 0,0 and 180,0 degrees.</source>
        <translation>La posición orbital debe estar entre 0,0 y 180,0 grados.</translation>
    </message>
    <message>
        <source>Export Channel List</source>
        <translation>Exportar lista de canales</translation>
    </message>
    <message>
        <source>Channel lists (*.csv *.html)</source>
        <translation>Listas de canales (*.csv *.html)</translation>
    </message>
    <message>
        <source>Give the file a name that ends in .csv (for a spreadsheet) or .html (for a web page).</source>
        <translation>Dé al archivo un nombre que termine en .csv (para una hoja de cálculo) o .html (para una página web).</translation>
    </message>
    <message>
        <source> could not be written: %1.</source>
        <translation> no se pudo escribir: %1.</translation>
    </message>
    <message>
        <source>Print Channel List</source>
        <translation>Imprimir lista de canales</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Nombre sat.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satélites</translation>
    </message>
    <message>
        <source>Satellite Settings</source>
        <translation>Ajustes de satélite</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nombre satélite</translation>
    </message>
    <message>
        <source>Orbital Position</source>
        <translation>Posición orbital</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Oeste</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Este</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Tipo LNB</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Low Frequency</source>
        <translation>Frecuencia baja</translation>
    </message>
    <message>
        <source>High frequency</source>
        <translation>Frecuencia alta</translation>
    </message>
    <message>
        <source>DiSEqC Type</source>
        <translation>Tipo DiSEqC</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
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
        <translation>Motor</translation>
    </message>
    <message>
        <source>Goto X</source>
        <translation>Goto X</translation>
    </message>
    <message>
        <source>DiSEqC Port</source>
        <translation>Puerto DiSEqC</translation>
    </message>
    <message>
        <source>Port A</source>
        <translation>Puerto A</translation>
    </message>
    <message>
        <source>Port B</source>
        <translation>Puerto B</translation>
    </message>
    <message>
        <source>Port C</source>
        <translation>Puerto C</translation>
    </message>
    <message>
        <source>Port D</source>
        <translation>Puerto D</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add satellite</source>
        <translation>Añadir satélite</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponders</translation>
    </message>
    <message>
        <source>Choose Satellite</source>
        <translation>Elegir satélite</translation>
    </message>
    <message>
        <source>Transponder Edit</source>
        <translation>Editar transponder</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Vel. símbolo</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polaridad</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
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
        <translation>Información</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Añadir transponder</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Borrar selección</translation>
    </message>
    <message>
        <source>Number Of Transponders In The current Satellite : %1/%2</source>
        <translation>Nº de transponders en el satélite actual    : %1/%2</translation>
    </message>
    <message>
        <source>Number Of Transponders In The current Satellite : .../...</source>
        <translation>Nº de transponders en el satélite actual    : .../...</translation>
    </message>
    <message>
        <source>Number Of Transponders In The Whole Data Base   : %1/%2</source>
        <translation>Nº de transponders en toda la base de datos : %1/%2</translation>
    </message>
    <message>
        <source>Number Of Transponders In The Whole Data Base   : ..../....</source>
        <translation>Nº de transponders en toda la base de datos : ..../....</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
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
        <translation>Satélite</translation>
    </message>
    <message>
        <source>All Satellites</source>
        <translation>Todos los satélites</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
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
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Idioma </translation>
    </message>
    <message>
        <source>Additional List</source>
        <translation>Lista adicional</translation>
    </message>
    <message>
        <source>All ...</source>
        <translation>Todos ...</translation>
    </message>
    <message>
        <source>All Systems</source>
        <translation>Todos los sist.</translation>
    </message>
    <message>
        <source>All Providers</source>
        <translation>Todos los prov.</translation>
    </message>
    <message>
        <source>All Languages</source>
        <translation>Todos los idiomas</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Num.</source>
        <translation>Núm.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloq.</translation>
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
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>In Fav %1</source>
        <translation>En Fav %1</translation>
    </message>
    <message>
        <source>Channel Edit</source>
        <translation>Editar canal</translation>
    </message>
    <message>
        <source>Channel Name : </source>
        <translation>Nombre canal : </translation>
    </message>
    <message>
        <source>Provider Name : </source>
        <translation>Proveedor : </translation>
    </message>
    <message>
        <source>Service ID : </source>
        <translation>ID servicio : </translation>
    </message>
    <message>
        <source>Video Pid : </source>
        <translation>PID vídeo : </translation>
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
        <translation>Marca CA</translation>
    </message>
    <message>
        <source>Free To Air</source>
        <translation>En abierto</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Codificado</translation>
    </message>
    <message>
        <source>Lock/Unlock Selected</source>
        <translation>(Des)bloquear selección</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav1</source>
        <translation>Añadir a/quitar de Fav1</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav2</source>
        <translation>Añadir a/quitar de Fav2</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav3</source>
        <translation>Añadir a/quitar de Fav3</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav4</source>
        <translation>Añadir a/quitar de Fav4</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav5</source>
        <translation>Añadir a/quitar de Fav5</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID servicio</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Buscar un canal</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Select A Satellite &amp; A Transponder</source>
        <translation>Elija un satélite y un transponder</translation>
    </message>
    <message>
        <source>Choose A Satellite</source>
        <translation>Elija un satélite</translation>
    </message>
    <message>
        <source>Choose A Transponder</source>
        <translation>Elija un transponder</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>No Transponders</source>
        <translation>Sin transponders</translation>
    </message>
    <message>
        <source>Favourite members</source>
        <translation>Canales favoritos</translation>
    </message>
    <message>
        <source>Favourite Groups</source>
        <translation>Grupos favoritos</translation>
    </message>
    <message>
        <source>Choose Group</source>
        <translation>Elegir grupo</translation>
    </message>
    <message>
        <source>Group Names</source>
        <translation>Nombres de grupo</translation>
    </message>
    <message>
        <source>Fav %1 name</source>
        <translation>Nombre Fav %1</translation>
    </message>
    <message>
        <source>Fav%1 List Contains: %2 / %3</source>
        <translation>Lista Fav%1 contiene: %2 / %3</translation>
    </message>
    <message>
        <source>Apply Reference List</source>
        <translation>Aplicar lista de referencia</translation>
    </message>
    <message>
        <source>Matched by service ID: %1</source>
        <translation>Coinciden por ID servicio: %1</translation>
    </message>
    <message>
        <source>Matched by name: %1</source>
        <translation>Coinciden por nombre: %1</translation>
    </message>
    <message>
        <source>Unmatched in the reference: %1</source>
        <translation>No coinciden en la referencia: %1</translation>
    </message>
    <message>
        <source>Unmatched in the target: %1</source>
        <translation>No coinciden en el destino: %1</translation>
    </message>
    <message>
        <source>Favourite group members kept: %1</source>
        <translation>Miembros de favoritos conservados: %1</translation>
    </message>
    <message>
        <source>Favourite group members dropped: %1</source>
        <translation>Miembros de favoritos descartados: %1</translation>
    </message>
    <message>
        <source>The open list after the carry-over:</source>
        <translation>La lista abierta tras el traspaso:</translation>
    </message>
    <message>
        <source>Channels of the reference not in this list:</source>
        <translation>Canales de la referencia ausentes en esta lista:</translation>
    </message>
    <message>
        <source>The channels after the carry-over</source>
        <translation>Los canales tras el traspaso</translation>
    </message>
    <message>
        <source>The reference&apos;s channels not in this list</source>
        <translation>Canales de la referencia ausentes en esta lista</translation>
    </message>
    <message>
        <source>Carry:</source>
        <translation>Copiar:</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Locks</source>
        <translation>Bloqueos</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Hallado</translation>
    </message>
    <message>
        <source>Not In This List</source>
        <translation>No está en la lista</translation>
    </message>
    <message>
        <source>new in this list</source>
        <translation>nuevo en esta lista</translation>
    </message>
    <message>
        <source>by service ID</source>
        <translation>por ID servicio</translation>
    </message>
    <message>
        <source>by name</source>
        <translation>por nombre</translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation>Comparar con archivo</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Sin diferencias.</translation>
    </message>
    <message>
        <source>Show Channel</source>
        <translation>Mostrar canal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>satellites: %1 added, %2 removed, %3 changed; transponders: %4 added, %5 removed; services: %6 added, %7 removed, %8 renamed, %9 moved, %10 PIDs changed, %11 CA flag changed, %12 lock changed, %13 favourites changed</source>
        <translation>satélites: %1 añadidos, %2 eliminados, %3 modificados; transponders: %4 añadidos, %5 eliminados; servicios: %6 añadidos, %7 eliminados, %8 renombrados, %9 movidos, %10 cambios de PID, %11 de marca CA, %12 de bloqueo, %13 de favoritos</translation>
    </message>
    <message>
        <source>satellite added</source>
        <translation>satélite añadido</translation>
    </message>
    <message>
        <source>satellite removed</source>
        <translation>satélite eliminado</translation>
    </message>
    <message>
        <source>satellite changed</source>
        <translation>satélite modificado</translation>
    </message>
    <message>
        <source>transponder added</source>
        <translation>transponder añadido</translation>
    </message>
    <message>
        <source>transponder removed</source>
        <translation>transponder eliminado</translation>
    </message>
    <message>
        <source>channel added</source>
        <translation>canal añadido</translation>
    </message>
    <message>
        <source>channel removed</source>
        <translation>canal eliminado</translation>
    </message>
    <message>
        <source>channel renamed</source>
        <translation>canal renombrado</translation>
    </message>
    <message>
        <source>channel moved</source>
        <translation>canal movido</translation>
    </message>
    <message>
        <source>channel PIDs</source>
        <translation>PIDs del canal</translation>
    </message>
    <message>
        <source>channel CA flag</source>
        <translation>marca CA del canal</translation>
    </message>
    <message>
        <source>channel lock</source>
        <translation>bloqueo del canal</translation>
    </message>
    <message>
        <source>channel favourites</source>
        <translation>favoritos del canal</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Buscar duplicados</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>service ID</source>
        <translation>ID servicio</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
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
        <translation>Sin duplicados.</translation>
    </message>
    <message>
        <source>Keep/Remove Selected</source>
        <translation>Conservar/eliminar selección</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Eliminar duplicados</translation>
    </message>
    <message>
        <source>Channels listed more than once (one service ID on one transponder): %1</source>
        <translation>Canales listados más de una vez (un ID de servicio en un transponder): %1</translation>
    </message>
    <message>
        <source>Names on one satellite with other service IDs: %1</source>
        <translation>Nombres en un satélite con otros ID de servicio: %1</translation>
    </message>
    <message>
        <source>Copies chosen for removal: %1</source>
        <translation>Copias elegidas para eliminar: %1</translation>
    </message>
    <message>
        <source>Check Channel List</source>
        <translation>Revisar lista de canales</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Incidencias</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Incidencia</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>No findings.</source>
        <translation>Sin incidencias.</translation>
    </message>
    <message>
        <source>Nothing to mend.</source>
        <translation>Nada que reparar.</translation>
    </message>
    <message>
        <source>1 finding.</source>
        <translation>1 incidencia.</translation>
    </message>
    <message>
        <source>%1 findings.</source>
        <translation>%1 incidencias.</translation>
    </message>
    <message>
        <source>service without a transponder</source>
        <translation>servicio sin transponder</translation>
    </message>
    <message>
        <source>transponder of an unused satellite slot</source>
        <translation>transponder de una ranura de satélite sin usar</translation>
    </message>
    <message>
        <source>satellite with more than 200 transponders</source>
        <translation>satélite con más de 200 transponders</translation>
    </message>
    <message>
        <source>service ID repeated on a transponder</source>
        <translation>ID de servicio repetido en un transponder</translation>
    </message>
    <message>
        <source>favourite entry matching no service</source>
        <translation>entrada de favoritos sin servicio asociado</translation>
    </message>
    <message>
        <source>favourite group past 200 entries</source>
        <translation>grupo favorito con más de 200 entradas</translation>
    </message>
    <message>
        <source>name with bytes after its end</source>
        <translation>nombre con bytes tras su final</translation>
    </message>
    <message>
        <source>radio service with a video PID</source>
        <translation>servicio de radio con PID de vídeo</translation>
    </message>
    <message>
        <source>TV service without a video PID</source>
        <translation>servicio de TV sin PID de vídeo</translation>
    </message>
</context>
</TS>
