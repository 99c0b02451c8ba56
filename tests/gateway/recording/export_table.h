// The 443 initializers of an export table, ordinal 0 to 442, each
// reinterpret_cast<Entry>(At<ordinal>::pointer) for a class template At
// whose `pointer` is the typed entry of that ordinal (an Entry-typed null
// where there is none). Address constants only, so that the compiler fills
// the table statically: the gateway binds its entries while it is loaded,
// before any initialisation code of the executable has run.
#pragma once

#define GWTEST_EXPORT_AT(At, n) reinterpret_cast<Entry>(At<(n)>::pointer)
#define GWTEST_EXPORT_10(At, n)                                                         \
  GWTEST_EXPORT_AT(At, n), GWTEST_EXPORT_AT(At, n + 1), GWTEST_EXPORT_AT(At, n + 2),    \
      GWTEST_EXPORT_AT(At, n + 3), GWTEST_EXPORT_AT(At, n + 4),                         \
      GWTEST_EXPORT_AT(At, n + 5), GWTEST_EXPORT_AT(At, n + 6),                         \
      GWTEST_EXPORT_AT(At, n + 7), GWTEST_EXPORT_AT(At, n + 8), GWTEST_EXPORT_AT(At, n + 9)
#define GWTEST_EXPORT_100(At, n)                                                        \
  GWTEST_EXPORT_10(At, n), GWTEST_EXPORT_10(At, n + 10), GWTEST_EXPORT_10(At, n + 20),  \
      GWTEST_EXPORT_10(At, n + 30), GWTEST_EXPORT_10(At, n + 40),                       \
      GWTEST_EXPORT_10(At, n + 50), GWTEST_EXPORT_10(At, n + 60),                       \
      GWTEST_EXPORT_10(At, n + 70), GWTEST_EXPORT_10(At, n + 80),                       \
      GWTEST_EXPORT_10(At, n + 90)
#define GWTEST_EXPORT_TABLE_ENTRIES(At)                                                 \
  GWTEST_EXPORT_100(At, 0), GWTEST_EXPORT_100(At, 100), GWTEST_EXPORT_100(At, 200),     \
      GWTEST_EXPORT_100(At, 300), GWTEST_EXPORT_10(At, 400), GWTEST_EXPORT_10(At, 410), \
      GWTEST_EXPORT_10(At, 420), GWTEST_EXPORT_10(At, 430), GWTEST_EXPORT_AT(At, 440),  \
      GWTEST_EXPORT_AT(At, 441), GWTEST_EXPORT_AT(At, 442)
