/* What the exporter did before: a password put into its own environment.
 * Run under the guard, it must be stopped (the guard's own check). */
#include <stdlib.h>

int main(void)
{
    return setenv("R211_ROLE_PASSWORD", "x", 1) == 0 ? 0 : 1;
}
