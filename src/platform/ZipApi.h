#pragma once

// libzip's functions as the program calls them.

#include <zip.h>

// The functions of libzip that unpacking and zipping call. The library and the compression and cipher
// libraries it brings along are loaded at the first call rather than before the log-on window shows.
struct TZipApi
{
    decltype(&zip_open) Open;
    decltype(&zip_open_from_source) OpenFromSource;
    decltype(&zip_close) Close;
    decltype(&zip_discard) Discard;
    decltype(&zip_get_error) GetError;
    decltype(&zip_file_get_error) FileGetError;
    decltype(&zip_error_code_zip) ErrorCodeZip;
    decltype(&zip_error_init) ErrorInit;
    decltype(&zip_error_fini) ErrorFini;
    decltype(&zip_get_num_entries) GetNumEntries;
    decltype(&zip_get_name) GetName;
    decltype(&zip_name_locate) NameLocate;
    decltype(&zip_stat_init) StatInit;
    decltype(&zip_stat_index) StatIndex;
    decltype(&zip_fopen_index) FopenIndex;
    decltype(&zip_fread) Fread;
    decltype(&zip_fclose) Fclose;
    decltype(&zip_source_file) SourceFile;
    decltype(&zip_source_buffer_create) SourceBufferCreate;
    decltype(&zip_source_free) SourceFree;
    decltype(&zip_file_add) FileAdd;
    decltype(&zip_file_set_mtime) FileSetMtime;
};

// libzip opened once; throws EDelayedLibraryError when it cannot be had, and the next call tries again.
const TZipApi &ZipApi();
