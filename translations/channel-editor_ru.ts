<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>ChannelEditor</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Edit Satellites</source>
        <translation>Правка спутников</translation>
    </message>
    <message>
        <source>Edit Transponders</source>
        <translation>Правка транспондеров</translation>
    </message>
    <message>
        <source>Edit Channels</source>
        <translation>Правка каналов</translation>
    </message>
    <message>
        <source>Edit Favourites</source>
        <translation>Правка избранного</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Открыть руководство</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Too&amp;ls</source>
        <translation>&amp;Сервис</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Export Channel List...</source>
        <translation>Экспорт списка каналов...</translation>
    </message>
    <message>
        <source>Print Channel List...</source>
        <translation>Печать списка каналов...</translation>
    </message>
    <message>
        <source>Apply Reference List...</source>
        <translation>Применить эталонный список...</translation>
    </message>
    <message>
        <source>Compare With File...</source>
        <translation>Сравнить с файлом...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Найти...</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Move Page Up</source>
        <translation>На стр. вверх</translation>
    </message>
    <message>
        <source>Move Page Down</source>
        <translation>На стр. вниз</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>Move To Bottom</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>Move To Row...</source>
        <translation>В строку...</translation>
    </message>
    <message>
        <source>Sort Selection By Name</source>
        <translation>Сорт. выделенное по имени</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Найти дубликаты...</translation>
    </message>
    <message>
        <source>Check Channel List...</source>
        <translation>Проверить список каналов...</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Повторено</translation>
    </message>
    <message>
        <source>%1 channel moved to row %2</source>
        <translation>Перемещено каналов: %1, в строку %2</translation>
    </message>
    <message>
        <source>%1 channels moved to row %2</source>
        <translation>Перемещено каналов: %1, в строку %2</translation>
    </message>
    <message>
        <source>%1 channels sorted by name</source>
        <translation>Отсортировано каналов по имени: %1</translation>
    </message>
    <message>
        <source>%1 duplicate removed</source>
        <translation>Удалено дубликатов: %1</translation>
    </message>
    <message>
        <source>%1 duplicates removed</source>
        <translation>Удалено дубликатов: %1</translation>
    </message>
    <message>
        <source>Move To Row</source>
        <translation>Перемещение в строку</translation>
    </message>
    <message>
        <source>Move the selected rows to row (1 - %1):</source>
        <translation>Переместить выделенное в строку (1 - %1):</translation>
    </message>
    <message>
        <source>Reference list applied: %1 channels matched, %2 new.</source>
        <translation>Эталонный список применён (совпало: %1, новых: %2).</translation>
    </message>
    <message>
        <source>Channel list exported: %1 channels.</source>
        <translation>Экспортировано каналов: %1.</translation>
    </message>
    <message>
        <source>The channel list has changes that are not saved yet.</source>
        <translation>В списке каналов есть несохранённые изменения.</translation>
    </message>
    <message>
        <source>Save them as a new channel file first?</source>
        <translation>Сначала сохранить их в новый файл каналов?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Edits the channel list (.vcn) of the V.O.R.N Z5 Duo satellite receiver: satellites, transponders, channels and five favourite groups. The opened file is never overwritten; the new list is saved beside it as NEW_&lt;name&gt;.</source>
        <translation>Редактирует список каналов (.vcn) спутникового ресивера V.O.R.N Z5 Duo: спутники, транспондеры, каналы и пять групп избранного. Открытый файл никогда не перезаписывается; новый список сохраняется рядом с ним как NEW_&lt;name&gt;.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Свободное ПО под лицензией GNU General Public License версии 3 или (по вашему выбору) любой более поздней версии. Поставляется БЕЗ КАКИХ-ЛИБО ГАРАНТИЙ.</translation>
    </message>
    <message>
        <source>VORN Channel Files (*.vcn)</source>
        <translation>Файлы каналов VORN (*.vcn)</translation>
    </message>
    <message>
        <source>TP Signature : OK</source>
        <translation>Сигнатура TP : OK</translation>
    </message>
    <message>
        <source>Wrong TP Signature</source>
        <translation>Неверная сигнатура TP</translation>
    </message>
    <message>
        <source>TP DataBase : OK</source>
        <translation>База TP : OK</translation>
    </message>
    <message>
        <source>Wrong TP DataBase Version</source>
        <translation>Неверная версия базы TP</translation>
    </message>
    <message>
        <source>Wrong TP DataBase Count</source>
        <translation>Неверный счётчик базы TP</translation>
    </message>
    <message>
        <source>TP DataBase CRC : OK</source>
        <translation>CRC базы TP : OK</translation>
    </message>
    <message>
        <source>Wrong TP DataBase CRC</source>
        <translation>Неверный CRC базы TP</translation>
    </message>
    <message>
        <source>Service Signature : OK</source>
        <translation>Сигнатура сервисов : OK</translation>
    </message>
    <message>
        <source>Wrong Service Signature</source>
        <translation>Неверная сигнатура сервисов</translation>
    </message>
    <message>
        <source>Service DataBase : OK</source>
        <translation>База сервисов : OK</translation>
    </message>
    <message>
        <source>Wrong Service DataBase Version</source>
        <translation>Неверная версия базы сервисов</translation>
    </message>
    <message>
        <source>Wrong Service DataBase Count</source>
        <translation>Неверный счётчик базы сервисов</translation>
    </message>
    <message>
        <source>Service DataBase CRC : OK</source>
        <translation>CRC базы сервисов : OK</translation>
    </message>
    <message>
        <source>Wrong Service DataBase CRC</source>
        <translation>Неверный CRC базы сервисов</translation>
    </message>
    <message>
        <source>Config Signature : OK</source>
        <translation>Сигнатура конфигурации : OK</translation>
    </message>
    <message>
        <source>Wrong Config Signature</source>
        <translation>Неверная сигнатура конфигурации</translation>
    </message>
    <message>
        <source>Config CRC : OK</source>
        <translation>CRC конфигурации : OK</translation>
    </message>
    <message>
        <source>Wrong Config CRC</source>
        <translation>Неверный CRC конфигурации</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Файл используется другой программой.</translation>
    </message>
    <message>
        <source>Error[0] : Wrong File Format.</source>
        <translation>Error[0] : Неверный формат файла.</translation>
    </message>
    <message>
        <source>Error[1] : Couldn&apos;t open VORN channel file.
</source>
        <translation>Error[1] : Не удалось открыть файл каналов VORN.
</translation>
    </message>
    <message>
        <source>Error[2] : Wrong file format, Not a VORN File!</source>
        <translation>Error[2] : Неверный формат файла, это не файл VORN!</translation>
    </message>
    <message>
        <source>Error[3] : Wrong file format, Not a channel File!</source>
        <translation>Error[3] : Неверный формат файла, это не файл каналов!</translation>
    </message>
    <message>
        <source>Error[4] : Wrong CRC, The file is corrupted!</source>
        <translation>Error[4] : Неверный CRC, файл повреждён!</translation>
    </message>
    <message>
        <source>Error[5] : Wrong Config file, The file is corrupted!</source>
        <translation>Error[5] : Неверный файл конфигурации, файл повреждён!</translation>
    </message>
    <message>
        <source>Error[6] : Wrong transponder list, The file is corrupted!</source>
        <translation>Error[6] : Неверный список транспондеров, файл повреждён!</translation>
    </message>
    <message>
        <source>Error[7] : Wrong service List, The file is corrupted!</source>
        <translation>Error[7] : Неверный список сервисов, файл повреждён!</translation>
    </message>
    <message>
        <source>Problem writing to file.</source>
        <translation>Ошибка записи в файл.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <source>CRC Error</source>
        <translation>Ошибка CRC</translation>
    </message>
    <message>
        <source>Config Error</source>
        <translation>Ошибка конфигурации</translation>
    </message>
    <message>
        <source>Tp Error</source>
        <translation>Ошибка TP</translation>
    </message>
    <message>
        <source>List Error</source>
        <translation>Ошибка списка</translation>
    </message>
    <message>
        <source>Error creating new file.</source>
        <translation>Ошибка создания нового файла.</translation>
    </message>
    <message>
        <source>Level[8] : Couldn&apos;t create New VCN File.</source>
        <translation>Level[8] : Не удалось создать новый файл VCN.</translation>
    </message>
    <message>
        <source>Level[9] : Couldn&apos;t create New VCN File.</source>
        <translation>Level[9] : Не удалось создать новый файл VCN.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Saving....</source>
        <translation>Сохранение....</translation>
    </message>
    <message>
        <source>The New VORN Channel File Successfully Created.</source>
        <translation>Новый файл каналов VORN успешно создан.</translation>
    </message>
    <message>
        <source> Created</source>
        <translation> создан</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Move Error</source>
        <translation>Ошибка перемещения</translation>
    </message>
    <message>
        <source>You must move Selection.</source>
        <translation>Выделение нужно переместить.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>&apos;%1&apos; — недопустимое целое число.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>&apos;%1&apos; — недопустимое дробное число.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range: enter a number from %3 to %4.</source>
        <translation>%1 %2 вне диапазона: введите число от %3 до %4.</translation>
    </message>
    <message>
        <source>The orbital position must lie between 0,0 and 180,0 degrees.</source>
        <translation>Орбитальная позиция должна быть от 0,0 до 180,0 градусов.</translation>
    </message>
    <message>
        <source>Export Channel List</source>
        <translation>Экспорт списка каналов</translation>
    </message>
    <message>
        <source>Channel lists (*.csv *.html)</source>
        <translation>Списки каналов (*.csv *.html)</translation>
    </message>
    <message>
        <source>Give the file a name that ends in .csv (for a spreadsheet) or .html (for a web page).</source>
        <translation>Имя файла должно оканчиваться на .csv (для электронной таблицы) или .html (для веб-страницы).</translation>
    </message>
    <message>
        <source> could not be written: %1.</source>
        <translation> не удалось записать: %1.</translation>
    </message>
    <message>
        <source>Print Channel List</source>
        <translation>Печать списка каналов</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Инд.</translation>
    </message>
    <message>
        <source>Sat Name</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Спутники</translation>
    </message>
    <message>
        <source>Satellite Settings</source>
        <translation>Настройки спутника</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Имя спутника</translation>
    </message>
    <message>
        <source>Orbital Position</source>
        <translation>Орбитальная позиция</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Запад</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Восток</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Тип LNB</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Универс.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Low Frequency</source>
        <translation>Нижняя частота</translation>
    </message>
    <message>
        <source>High frequency</source>
        <translation>Верхняя частота</translation>
    </message>
    <message>
        <source>DiSEqC Type</source>
        <translation>Тип DiSEqC</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>ToneBurst</source>
        <translation>ToneBurst</translation>
    </message>
    <message>
        <source>Switch 1.0</source>
        <translation>Свитч 1.0</translation>
    </message>
    <message>
        <source>Switch 1.1</source>
        <translation>Свитч 1.1</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Мотор</translation>
    </message>
    <message>
        <source>Goto X</source>
        <translation>Goto X</translation>
    </message>
    <message>
        <source>DiSEqC Port</source>
        <translation>Порт DiSEqC</translation>
    </message>
    <message>
        <source>Port A</source>
        <translation>Порт A</translation>
    </message>
    <message>
        <source>Port B</source>
        <translation>Порт B</translation>
    </message>
    <message>
        <source>Port C</source>
        <translation>Порт C</translation>
    </message>
    <message>
        <source>Port D</source>
        <translation>Порт D</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Add satellite</source>
        <translation>Добавить спутник</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Транспондеры</translation>
    </message>
    <message>
        <source>Choose Satellite</source>
        <translation>Выбор спутника</translation>
    </message>
    <message>
        <source>Transponder Edit</source>
        <translation>Правка транспондера</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Симв. скорость</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Поляриз.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонт.</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертик.</translation>
    </message>
    <message>
        <source>F.E.C</source>
        <translation>F.E.C</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Добавить TP</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Удалить выбранные</translation>
    </message>
    <message>
        <source>Number Of Transponders In The current Satellite : %1/%2</source>
        <translation>Число транспондеров на текущем спутнике : %1/%2</translation>
    </message>
    <message>
        <source>Number Of Transponders In The current Satellite : .../...</source>
        <translation>Число транспондеров на текущем спутнике : .../...</translation>
    </message>
    <message>
        <source>Number Of Transponders In The Whole Data Base   : %1/%2</source>
        <translation>Число транспондеров во всей базе данных   : %1/%2</translation>
    </message>
    <message>
        <source>Number Of Transponders In The Whole Data Base   : ..../....</source>
        <translation>Число транспондеров во всей базе данных   : ..../....</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Tv or Radio</source>
        <translation>ТВ или радио</translation>
    </message>
    <message>
        <source>Tv</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>Sat Sort</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>All Satellites</source>
        <translation>Все спутники</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Сорт. по</translation>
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
        <translation>Кодир.</translation>
    </message>
    <message>
        <source>caID</source>
        <translation>caID</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Провайдер</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Язык </translation>
    </message>
    <message>
        <source>Additional List</source>
        <translation>Доп. список</translation>
    </message>
    <message>
        <source>All ...</source>
        <translation>Все ...</translation>
    </message>
    <message>
        <source>All Systems</source>
        <translation>Все системы</translation>
    </message>
    <message>
        <source>All Providers</source>
        <translation>Все провайдеры</translation>
    </message>
    <message>
        <source>All Languages</source>
        <translation>Все языки</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Другие</translation>
    </message>
    <message>
        <source>Num.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Бл.</translation>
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
        <translation>Заблок.</translation>
    </message>
    <message>
        <source>In Fav %1</source>
        <translation>В Fav %1</translation>
    </message>
    <message>
        <source>Channel Edit</source>
        <translation>Правка канала</translation>
    </message>
    <message>
        <source>Channel Name : </source>
        <translation>Имя канала : </translation>
    </message>
    <message>
        <source>Provider Name : </source>
        <translation>Провайдер : </translation>
    </message>
    <message>
        <source>Service ID : </source>
        <translation>ID сервиса : </translation>
    </message>
    <message>
        <source>Video Pid : </source>
        <translation>PID видео : </translation>
    </message>
    <message>
        <source>Audio Pid : </source>
        <translation>PID аудио : </translation>
    </message>
    <message>
        <source>PCR Pid : </source>
        <translation>PID PCR : </translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>CA Flag</source>
        <translation>Флаг CA</translation>
    </message>
    <message>
        <source>Free To Air</source>
        <translation>Открытый</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Закрытый</translation>
    </message>
    <message>
        <source>Lock/Unlock Selected</source>
        <translation>Заблок./разблок. выбранные</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav1</source>
        <translation>Добавить в/удалить из Fav1</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav2</source>
        <translation>Добавить в/удалить из Fav2</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav3</source>
        <translation>Добавить в/удалить из Fav3</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav4</source>
        <translation>Добавить в/удалить из Fav4</translation>
    </message>
    <message>
        <source>Add to/Remove from Fav5</source>
        <translation>Добавить в/удалить из Fav5</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID сервиса</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Поиск канала</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Select A Satellite &amp; A Transponder</source>
        <translation>Выберите спутник и транспондер</translation>
    </message>
    <message>
        <source>Choose A Satellite</source>
        <translation>Выберите спутник</translation>
    </message>
    <message>
        <source>Choose A Transponder</source>
        <translation>Выберите транспондер</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>No Transponders</source>
        <translation>Нет транспондеров</translation>
    </message>
    <message>
        <source>Favourite members</source>
        <translation>Каналы в избранном</translation>
    </message>
    <message>
        <source>Favourite Groups</source>
        <translation>Группы избранного</translation>
    </message>
    <message>
        <source>Choose Group</source>
        <translation>Выбор группы</translation>
    </message>
    <message>
        <source>Group Names</source>
        <translation>Имена групп</translation>
    </message>
    <message>
        <source>Fav %1 name</source>
        <translation>Имя Fav %1</translation>
    </message>
    <message>
        <source>Fav%1 List Contains: %2 / %3</source>
        <translation>Список Fav%1 содержит: %2 / %3</translation>
    </message>
    <message>
        <source>Apply Reference List</source>
        <translation>Применить эталонный список</translation>
    </message>
    <message>
        <source>Matched by service ID: %1</source>
        <translation>Совпало по ID сервиса: %1</translation>
    </message>
    <message>
        <source>Matched by name: %1</source>
        <translation>Совпало по имени: %1</translation>
    </message>
    <message>
        <source>Unmatched in the reference: %1</source>
        <translation>Без пары в эталоне: %1</translation>
    </message>
    <message>
        <source>Unmatched in the target: %1</source>
        <translation>Без пары в целевом: %1</translation>
    </message>
    <message>
        <source>Favourite group members kept: %1</source>
        <translation>Сохранено записей избранного: %1</translation>
    </message>
    <message>
        <source>Favourite group members dropped: %1</source>
        <translation>Удалено записей избранного: %1</translation>
    </message>
    <message>
        <source>The open list after the carry-over:</source>
        <translation>Открытый список после переноса:</translation>
    </message>
    <message>
        <source>Channels of the reference not in this list:</source>
        <translation>Каналы эталона не из этого списка:</translation>
    </message>
    <message>
        <source>The channels after the carry-over</source>
        <translation>Каналы после переноса</translation>
    </message>
    <message>
        <source>The reference&apos;s channels not in this list</source>
        <translation>Каналы эталона не из этого списка</translation>
    </message>
    <message>
        <source>Carry:</source>
        <translation>Перенести:</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Locks</source>
        <translation>Блокировки</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Найден</translation>
    </message>
    <message>
        <source>Not In This List</source>
        <translation>Нет в этом списке</translation>
    </message>
    <message>
        <source>new in this list</source>
        <translation>новый в этом списке</translation>
    </message>
    <message>
        <source>by service ID</source>
        <translation>по ID сервиса</translation>
    </message>
    <message>
        <source>by name</source>
        <translation>по имени</translation>
    </message>
    <message>
        <source>Compare With File</source>
        <translation>Сравнение с файлом</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Изменения</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Что</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Различий нет.</translation>
    </message>
    <message>
        <source>Show Channel</source>
        <translation>Показать канал</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>satellites: %1 added, %2 removed, %3 changed; transponders: %4 added, %5 removed; services: %6 added, %7 removed, %8 renamed, %9 moved, %10 PIDs changed, %11 CA flag changed, %12 lock changed, %13 favourites changed</source>
        <translation>спутники: добавлено %1, удалено %2, изменено %3; транспондеры: добавлено %4, удалено %5; сервисы: добавлено %6, удалено %7, переименовано %8, перемещено %9, изменены PID %10, изменён флаг CA %11, изменена блокировка %12, изменено избранное %13</translation>
    </message>
    <message>
        <source>satellite added</source>
        <translation>спутник добавлен</translation>
    </message>
    <message>
        <source>satellite removed</source>
        <translation>спутник удалён</translation>
    </message>
    <message>
        <source>satellite changed</source>
        <translation>спутник изменён</translation>
    </message>
    <message>
        <source>transponder added</source>
        <translation>транспондер добавлен</translation>
    </message>
    <message>
        <source>transponder removed</source>
        <translation>транспондер удалён</translation>
    </message>
    <message>
        <source>channel added</source>
        <translation>канал добавлен</translation>
    </message>
    <message>
        <source>channel removed</source>
        <translation>канал удалён</translation>
    </message>
    <message>
        <source>channel renamed</source>
        <translation>канал переименован</translation>
    </message>
    <message>
        <source>channel moved</source>
        <translation>канал перемещён</translation>
    </message>
    <message>
        <source>channel PIDs</source>
        <translation>PID канала</translation>
    </message>
    <message>
        <source>channel CA flag</source>
        <translation>флаг CA канала</translation>
    </message>
    <message>
        <source>channel lock</source>
        <translation>блокировка канала</translation>
    </message>
    <message>
        <source>channel favourites</source>
        <translation>избранное канала</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Поиск дубликатов</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Копии</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Совпадение</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>service ID</source>
        <translation>ID сервиса</translation>
    </message>
    <message>
        <source>name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>TV %1</source>
        <translation>ТВ %1</translation>
    </message>
    <message>
        <source>Radio %1</source>
        <translation>Радио %1</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>Дубликаты не найдены.</translation>
    </message>
    <message>
        <source>Keep/Remove Selected</source>
        <translation>Оставить/удалить выбранные</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Удалить дубликаты</translation>
    </message>
    <message>
        <source>Channels listed more than once (one service ID on one transponder): %1</source>
        <translation>Каналы, указанные более одного раза (один ID сервиса на одном транспондере): %1</translation>
    </message>
    <message>
        <source>Names on one satellite with other service IDs: %1</source>
        <translation>Имена на одном спутнике с другими ID сервиса: %1</translation>
    </message>
    <message>
        <source>Copies chosen for removal: %1</source>
        <translation>Выбрано копий для удаления: %1</translation>
    </message>
    <message>
        <source>Check Channel List</source>
        <translation>Проверка списка каналов</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Замечания</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Замечание</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Где</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>No findings.</source>
        <translation>Замечаний нет.</translation>
    </message>
    <message>
        <source>Nothing to mend.</source>
        <translation>Исправлять нечего.</translation>
    </message>
    <message>
        <source>1 finding.</source>
        <translation>1 замечание.</translation>
    </message>
    <message>
        <source>%1 findings.</source>
        <translation>Замечаний: %1.</translation>
    </message>
    <message>
        <source>service without a transponder</source>
        <translation>сервис без транспондера</translation>
    </message>
    <message>
        <source>transponder of an unused satellite slot</source>
        <translation>транспондер неиспользуемого слота спутника</translation>
    </message>
    <message>
        <source>satellite with more than 200 transponders</source>
        <translation>спутник с более чем 200 транспондерами</translation>
    </message>
    <message>
        <source>service ID repeated on a transponder</source>
        <translation>ID сервиса повторяется на транспондере</translation>
    </message>
    <message>
        <source>favourite entry matching no service</source>
        <translation>запись избранного без соответствующего сервиса</translation>
    </message>
    <message>
        <source>favourite group past 200 entries</source>
        <translation>группа избранного свыше 200 записей</translation>
    </message>
    <message>
        <source>name with bytes after its end</source>
        <translation>имя с байтами после конца</translation>
    </message>
    <message>
        <source>radio service with a video PID</source>
        <translation>радиосервис с PID видео</translation>
    </message>
    <message>
        <source>TV service without a video PID</source>
        <translation>ТВ-сервис без PID видео</translation>
    </message>
</context>
</TS>
