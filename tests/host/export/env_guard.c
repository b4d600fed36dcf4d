/* Loaded into r211-export by a test (LD_PRELOAD): a program that puts a
 * password into its own environment, where every child process would
 * inherit it, is stopped there with a message and status 99. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int isPasswordVariable(const char *name)
{
    static const char *const guarded[] = {"R211_PASSWORD", "R211_ROLE_PASSWORD"};
    for (size_t i = 0; i < sizeof guarded / sizeof guarded[0]; ++i) {
        const size_t n = strlen(guarded[i]);
        if (strncmp(name, guarded[i], n) == 0 && (name[n] == '\0' || name[n] == '='))
            return 1;
    }
    return 0;
}

static void refuse(const char *name)
{
    static const char text[] = "env_guard: a password put into the environment: ";
    ssize_t ignored = write(2, text, sizeof text - 1);
    ignored = write(2, name, strcspn(name, "="));
    ignored = write(2, "\n", 1);
    (void)ignored;
    _exit(99);
}

/* Exported whatever the build's visibility: these must take libc's place. */
#define GUARD_EXPORT __attribute__((visibility("default")))

GUARD_EXPORT int setenv(const char *name, const char *value, int overwrite)
{
    if (isPasswordVariable(name))
        refuse(name);
    int (*next)(const char *, const char *, int) = (int (*)(const char *, const char *, int))dlsym(RTLD_NEXT, "setenv");
    return next(name, value, overwrite);
}

GUARD_EXPORT int putenv(char *string)
{
    if (isPasswordVariable(string))
        refuse(string);
    int (*next)(char *) = (int (*)(char *))dlsym(RTLD_NEXT, "putenv");
    return next(string);
}
