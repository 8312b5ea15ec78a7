/*
 * Holds the one program-wide Seams, built empty on first use.
 */
#include "platform/Seams.h"

Seams& seams() {
    static Seams instance;
    return instance;
}
