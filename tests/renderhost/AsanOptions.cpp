// The engine's library deletes some of its objects through a base class of another size. The address
// sanitizer would stop every engine test on that, so this one check is off in this test program only.
#if defined(Q27_ADDRESS_SANITIZER)
extern "C" const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
#endif
