"""Reference values of the gas entries, computed here from the NASA
7-coefficient data (property_library/data/nasa7-gases.csv) with the
polynomials' own formulas, independently of the library's code: ideal gases,
h = 0 and s = 0 at 0 degC and 1.01325 bar for each pure gas, ideal mixing
(mole-fraction means of molar values, mixing entropy -R sum x ln x).
make_reference_values.py adds these rows to the table."""

import csv
import math
import os

R = 8.314462618          # kJ/(kmol K)
T0, P0 = 273.15, 1.01325  # reference state: K, bar
# The library's evaluation against this one: the same formulas summed in
# another order, so they agree to round-off.
SAME_FORMULAS = 1e-12
# The inverse functions iterate to the library's TOLERANCE (1e-10 relative).
ITERATED = 1e-9

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "property_library",
                    "data", "nasa7-gases.csv")


def load():
    with open(DATA, newline="") as f:
        rows = list(csv.DictReader(f))
    species = {}
    for r in rows:
        species[r["species"]] = {
            "M": float(r["molar_mass"]), "t_mid": float(r["t_mid"]),
            "low": [float(r["low_a%d" % i]) for i in range(1, 8)],
            "high": [float(r["high_a%d" % i]) for i in range(1, 8)]}
    return [r["species"] for r in rows], species


ORDER, SPECIES = load()
AIR = {"N2": 0.7808, "O2": 0.2095, "AR": 0.0093, "CO2": 0.0004}


def coefficients(name, T):
    s = SPECIES[name]
    return s["low"] if T < s["t_mid"] else s["high"]


def cp_r(name, T):
    a = coefficients(name, T)
    return a[0] + a[1] * T + a[2] * T**2 + a[3] * T**3 + a[4] * T**4


def h_r(name, T):  # h / R in K
    a = coefficients(name, T)
    return a[0] * T + a[1] * T**2 / 2 + a[2] * T**3 / 3 + a[3] * T**4 / 4 + a[4] * T**5 / 5 + a[5]


def s_r(name, T):  # s° / R at 1 bar
    a = coefficients(name, T)
    return (a[0] * math.log(T) + a[1] * T + a[2] * T**2 / 2 + a[3] * T**3 / 3 + a[4] * T**4 / 4
            + a[6])


class Gas:
    def __init__(self, x):
        total = sum(x.values())
        self.x = {k: v / total for k, v in x.items() if v > 0}
        self.M = sum(v * SPECIES[k]["M"] for k, v in self.x.items())
        self.Rs = R / self.M

    def cp(self, T): return self.Rs * sum(v * cp_r(k, T) for k, v in self.x.items())
    def cv(self, T): return self.cp(T) - self.Rs
    def h(self, T): return self.Rs * sum(v * (h_r(k, T) - h_r(k, T0)) for k, v in self.x.items())
    def u(self, T): return self.h(T) - self.Rs * T
    def v(self, T, p): return self.Rs * T / (p * 100.0)

    def s(self, T, p):
        return self.Rs * sum(v * (s_r(k, T) - s_r(k, T0) - math.log(p / P0) - math.log(v))
                             for k, v in self.x.items())


def by_mass(w):
    return Gas({k: v / SPECIES[k]["M"] for k, v in w.items()})


def gas_rows(add):
    """Calls add(function, inputs, value, rtol, table, note) for every gas entry."""
    table = "NASA 7-coefficient polynomials of nasa7-gases.csv, evaluated independently"
    cases = [  # (identifier, text, gas, temperatures in degC)
        (1, "N2", Gas({"N2": 1}), [25.0, 1500.0]),
        (4, "co2", Gas({"CO2": 1}), [726.85]),  # 1000 K, where the ranges meet
        (19, "air", Gas(AIR), [500.0]),
        (None, "N2=0.7808; O2=0.2095; AR=0.0093; CO2=0.0004", Gas(AIR), [200.0]),
        (None, "mass; CO2=0.15; H2O=0.06; N2=0.79", by_mass({"CO2": 0.15, "H2O": 0.06, "N2": 0.79}),
         [1200.0]),
    ]
    p = 5.0
    for identifier, text, gas, temperatures in cases:
        names = [("kvrg%sIDT", "kvrg%sIDPT", "kvrg%sID", identifier)] if identifier else []
        names.append(("kvrg%sGST", "kvrg%sGSPT", "kvrg%sGS", text))
        for t in temperatures:
            T = t + 273.15
            for one_real, two_reals, alone, key in names:
                for code, value in [("CP", gas.cp(T)), ("CV", gas.cv(T)), ("H", gas.h(T)),
                                    ("U", gas.u(T)), ("S", gas.s(T, P0)), ("V", gas.v(T, P0))]:
                    add(one_real % code, (key, t), value, SAME_FORMULAS, table, "at 1.01325 bar")
                add(two_reals % "S", (key, p, t), gas.s(T, p), SAME_FORMULAS, table)
                add(two_reals % "V", (key, p, t), gas.v(T, p), SAME_FORMULAS, table)
                # The inverse functions give t back from the values at t.
                id_or_text = "ID" if one_real.endswith("IDT") else "GS"
                add("kvrgT%sH" % id_or_text, (key, gas.h(T)), t, ITERATED, table, "t of h(t)")
                add("kvrgT%sS" % id_or_text, (key, gas.s(T, P0)), t, ITERATED, table,
                    "t of s(t) at 1.01325 bar")
                add("kvrgT%sPS" % id_or_text, (key, p, gas.s(T, p)), t, ITERATED, table,
                    "t of s(p, t)")
                add("kvrgP%sTS" % id_or_text, (key, t, gas.s(T, p)), p, ITERATED, table,
                    "p of s(p, t)")
        for one_real, two_reals, alone, key in names:
            add(alone % "MM", (key,), gas.M, SAME_FORMULAS, table, "kg/kmol")
            add(alone % "GC", (key,), gas.Rs, SAME_FORMULAS, table, "kJ/(kg K)")
    # Fractions of a gas in air: of N2 alone, and of a mixture looked for.
    air = Gas(AIR)
    mass_n2 = air.x["N2"] * SPECIES["N2"]["M"] / air.M
    add("kvrgVFIDID", (19, 1), air.x["N2"], SAME_FORMULAS, table, "N2 in air by volume")
    add("kvrgMFIDID", (19, 1), mass_n2, SAME_FORMULAS, table, "N2 in air by mass")
    add("kvrgVFGSGS", ("air", "N2=1; O2=1"), air.x["N2"] + air.x["O2"], SAME_FORMULAS, table,
        "N2 and O2 in air by volume")
    add("kvrgMFGSGS", ("air", "n2"), mass_n2, SAME_FORMULAS, table, "N2 in air by mass")
