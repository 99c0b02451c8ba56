// The host's gateway interface: the operations and data blocks that the
// process loading the gateway provides. The gateway leaves all of them
// undefined; they bind to whichever host loads it.
#pragma once

#include <stddef.h>

#pragma GCC visibility push(default)
#ifdef __cplusplus
extern "C" {
#endif

typedef int (*GatewayWrapper)(char *fname);

int  checkrhs_(char *fname, int *iMin, int *iMax, unsigned long fname_len);
int  checklhs_(char *fname, int *iMin, int *iMax, unsigned long fname_len);
int  getrhsvar_(int *number, char *type, int *m, int *n, int *lr, unsigned long type_len);
int  createvar_(int *number, char *type, int *m, int *n, int *lr, unsigned long type_len);
int  sci_gateway(char *fname, GatewayWrapper wrapper);
void *MyHeapAlloc(size_t size, const char *file, int line);
int  Scierror(int code, const char *format, ...);

extern double stack_[];   /* data of stack index l: stack_[l-1]; as int32: ((int*)stack_)[l-1] */
extern int intersci_[];   /* output map: slot j is intersci_[7168 + j] */
extern int com_[];        /* com_[8]: function index (from 1); com_[10]: output count; com_[11]: input count */
extern struct ApiContext { char *pstName; } *pvApiCtx;

#ifdef __cplusplus
}
#endif
#pragma GCC visibility pop
