/*
 * Fills a table of libzip's functions by looking each one up by name in the shared library at run
 * time. The work sits in the initialiser of a function-local static, so the first call does it,
 * calls arriving meanwhile from other threads wait for it, and later calls get the same finished
 * table. An exception leaves the static uninitialised.
 */
#include "platform/ZipApi.h"

#include "platform/DelayedLibrary.h"

const TZipApi &ZipApi()
{
    static const TZipApi api = [] {
        // The interface version that zip.h describes.
        const TDelayedLibrary library("libzip.so.4");
        TZipApi functions{};
        // The compiler checks the field's type but not the string beside it: a name paired with
        // the wrong field would go unnoticed until the call.
        library.Resolve(functions.Open, "zip_open");
        library.Resolve(functions.OpenFromSource, "zip_open_from_source");
        library.Resolve(functions.Close, "zip_close");
        library.Resolve(functions.Discard, "zip_discard");
        library.Resolve(functions.GetError, "zip_get_error");
        library.Resolve(functions.FileGetError, "zip_file_get_error");
        library.Resolve(functions.ErrorCodeZip, "zip_error_code_zip");
        library.Resolve(functions.ErrorInit, "zip_error_init");
        library.Resolve(functions.ErrorFini, "zip_error_fini");
        library.Resolve(functions.GetNumEntries, "zip_get_num_entries");
        library.Resolve(functions.GetName, "zip_get_name");
        library.Resolve(functions.NameLocate, "zip_name_locate");
        library.Resolve(functions.StatInit, "zip_stat_init");
        library.Resolve(functions.StatIndex, "zip_stat_index");
        library.Resolve(functions.FopenIndex, "zip_fopen_index");
        library.Resolve(functions.Fread, "zip_fread");
        library.Resolve(functions.Fclose, "zip_fclose");
        library.Resolve(functions.SourceFile, "zip_source_file");
        library.Resolve(functions.SourceBufferCreate, "zip_source_buffer_create");
        library.Resolve(functions.SourceFree, "zip_source_free");
        library.Resolve(functions.FileAdd, "zip_file_add");
        library.Resolve(functions.FileSetMtime, "zip_file_set_mtime");
        return functions;
    }();
    return api;
}
