// The calling forms of the export table: one tag per C function type.
// Names read result_arguments: d double, i int, s const char *, v no
// argument, p one double * result, p14 fourteen of them.
#pragma once

namespace tulkvr6 {

enum class Form {
  d_d,      // double f(double)                          one-input water and steam, real setters
  d_dd,     // double f(double, double)                  two-input water and steam
  d_ddd,    // double f(double, double, double)          three-input water and steam
  d_dddd,   // double f(double x4)                       expansion from (p, t0)
  d_ddddd,  // double f(double x5)                       expansion from (p, t0, x0)
  i_dd,     // int f(double, double)                     state areas and phase states
  d_ddpp,   // double f(double, double, double *, double *)   two-output inverses
  d_ddp14,  // double f(double, double, double * x14)    property sets from two inputs
  d_dp14,   // double f(double, double * x14)            property sets from one input
  i_v,      // int f(void)                               registry form A, integer getters, 236
  i_s,      // int f(const char *)                       registry form B
  i_iid,    // int f(int, int, double)                   registry form C
  i_i,      // int f(int)                                registry form D, integer setters, 235
  d_id,     // double f(int, double)                     gas by identifier, form 1
  d_idd,    // double f(int, double, double)             form 2
  d_i,      // double f(int)                             form 3
  d_ii,     // double f(int, int)                        form 4
  d_sd,     // double f(const char *, double)            gas by text, form 1
  d_sdd,    // double f(const char *, double, double)    form 2
  d_s,      // double f(const char *)                    form 3
  d_ss,     // double f(const char *, const char *)      form 4
  d_v,      // double f(void)                            real getters
  s_v,      // const char *f(void)                       237, the last-error text
};

template <Form F> struct FormType;
template <> struct FormType<Form::d_d> { using type = double(double); };
template <> struct FormType<Form::d_dd> { using type = double(double, double); };
template <> struct FormType<Form::d_ddd> { using type = double(double, double, double); };
template <> struct FormType<Form::d_dddd> { using type = double(double, double, double, double); };
template <> struct FormType<Form::d_ddddd> {
  using type = double(double, double, double, double, double);
};
template <> struct FormType<Form::i_dd> { using type = int(double, double); };
template <> struct FormType<Form::d_ddpp> { using type = double(double, double, double*, double*); };
template <> struct FormType<Form::d_ddp14> {
  using type = double(double, double, double*, double*, double*, double*, double*, double*,
                      double*, double*, double*, double*, double*, double*, double*, double*);
};
template <> struct FormType<Form::d_dp14> {
  using type = double(double, double*, double*, double*, double*, double*, double*, double*,
                      double*, double*, double*, double*, double*, double*, double*);
};
template <> struct FormType<Form::i_v> { using type = int(); };
template <> struct FormType<Form::i_s> { using type = int(const char*); };
template <> struct FormType<Form::i_iid> { using type = int(int, int, double); };
template <> struct FormType<Form::i_i> { using type = int(int); };
template <> struct FormType<Form::d_id> { using type = double(int, double); };
template <> struct FormType<Form::d_idd> { using type = double(int, double, double); };
template <> struct FormType<Form::d_i> { using type = double(int); };
template <> struct FormType<Form::d_ii> { using type = double(int, int); };
template <> struct FormType<Form::d_sd> { using type = double(const char*, double); };
template <> struct FormType<Form::d_sdd> { using type = double(const char*, double, double); };
template <> struct FormType<Form::d_s> { using type = double(const char*); };
template <> struct FormType<Form::d_ss> { using type = double(const char*, const char*); };
template <> struct FormType<Form::d_v> { using type = double(); };
template <> struct FormType<Form::s_v> { using type = const char*(); };

// The C function type of a form.
template <Form F> using Signature = typename FormType<F>::type;

}  // namespace tulkvr6
