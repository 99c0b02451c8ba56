#!/usr/bin/python3
"""Writes tests/data/reference-values.csv: for every computing entry of the
property library, states chosen to exercise what its name promises, with a
value computed independently of the library and the tolerance it is checked
to.

The values come from Debian's python3-iapws, used as a black box: its public
functions are called and their numbers compared, never its code read.  Where
iapws has the quantity (the IF97 basic equations _Region1/2/3/5, the
saturation line, the boundary equations) it is taken as it stands; where it
has not, the value is derived from its quantities with textbook
thermodynamics, and each such derivation says so in the row's `table` field.
Functions that even that cannot reach get hand-written rows in
tests/data/reference-values-by-hand.csv (see the README beside it).

Run from anywhere (needs /usr/bin/python3 with python3-iapws):
    /usr/bin/python3 tools/reference_values/make_reference_values.py
It rewrites the CSV; commit it together with the change that needed it.

Adding an entry: append its cases to CASES below (a function name, its
inputs in library units, what to compute) and regenerate.  The test
reference_values_test fails for every computing entry without a row, so an
entry that turns on without its rows cannot pass.

Units are the library's: p bar, t degC, rho kg/m^3, v m^3/kg, h u kJ/kg,
s cp cv kJ/(kg K), w m/s, Joule-Thomson K/bar, derivatives per bar and per K.
"""

import csv
import math
import os
import sys
from types import SimpleNamespace

from iapws import IAPWS95
from iapws import _iapws as releases
from iapws import iapws97 as if97

from gas_reference_values import gas_rows
from iapws._iapws import _ThCond, _Viscosity

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "data")
OUTPUT = os.path.join(DATA, "reference-values.csv")
BY_HAND = os.path.join(DATA, "reference-values-by-hand.csv")
HEADER = ["function", "in1", "in2", "in3", "in4", "in5", "expected", "rtol", "table", "consistent",
          "note", "result"]

# Tolerances (relative), and why each is what it is.
# Same IF97 equation on both sides: the two implementations differ only by
# evaluation order and rounding (measured at most 1.6e-12, derivations from
# alfav and kt included); a wrong property, phase or equation differs by far
# more (the region 2|5 boundary, the closest case here, by 1e-5 in v).
SAME_EQUATION = 1e-9
# Region 3 from (p, t) and the region-3 saturated states: both sides iterate
# on the basic equation; the library stops at TOLERANCE 1e-10 on p, which
# moves what is derived from the density by more (measured at most 5.5e-11,
# cp at 300 bar, 400 degC).
ITERATED = 1e-8
# dp_s/dT (no iapws function) as a central difference of iapws' p_s(T),
# step 1e-3 K: truncation h^2 p_s"'/(6 p_s') about 1e-10, rounding about
# 1e-12 (measured 2.2e-12).
FINITE_DIFFERENCE = 1e-8
# The metastable-vapour equation of IF97 has no counterpart in iapws. Its
# printed check values (IF97 Table 18: v, u, s, h, cp, w) are hand-written
# rows; cv, the Joule-Thomson coefficient and the derivatives, which no
# table prints, come from IAPWS-95 at the same (p, T) (metastable_state).
# There the two formulations differ by up to 2.5 % (measured at 10 bar,
# 176.85 degC, 3 K below saturation): enough to tell another property or
# the liquid found there, not the metastable equation from region 2's, which
# the printed rows tell.
IF97_VS_IAPWS95 = 5e-2
# Transport at the metastable state: the viscosity at the printed density
# to that density's tolerance (2.6e-9, and mu changes less than rho); the
# conductivity and Prandtl number also take cv and (drho/dp)_T, from IAPWS-95,
# in the conductivity's critical enhancement, which moves them by 1.1e-5
# (measured) at this state far from the critical point.
VISCOSITY_AT_PRINTED_MS = 1e-8
CONDUCTIVITY_AT_PRINTED_MS = 1e-4
# iapws implements the ionization constant of 2007 (R11-07), the library the
# 2024 revision (R11-24), whose printed check values are hand-written rows.
# For pKw(p, t) the script writes out the R11-24 equation itself (its
# coefficients as the release prints them) at iapws' IF97 density: the same
# equation on both sides, at independent densities.
R11_24 = {"n": 6.0, "alpha": (-0.702132, 8681.05, -24145.1),
          "beta": (0.813876, -51.4471, -0.469920),
          "gamma": (0.61415, 48251.33, -67707.93, 10102100.0), "M": 18.015268e-3}


def pkw_r11_24(rho, T):
    d = rho / 1000.0
    a, b, g = R11_24["alpha"], R11_24["beta"], R11_24["gamma"]
    Q = d * math.exp(a[0] + a[1] / T + a[2] / T**2 * d ** (2.0 / 3.0))
    ideal_gas = g[0] + g[1] / T + g[2] / T**2 + g[3] / T**3
    return (-2.0 * R11_24["n"] * (math.log10(1.0 + Q) - Q / (Q + 1.0) * d * (b[0] + b[1] / T + b[2] * d))
            + ideal_gas + 2.0 * math.log10(R11_24["M"]))


# The MS results that the printed rows of reference-values-by-hand.csv check.
MS_PRINTED = {"V", "U", "S", "H", "CP", "W", "K", "v", "u", "s", "h", "w", "returned"}

KELVIN = 273.15


def kelvin(t):
    return t + KELVIN


def mpa(p):
    return p / 10.0


# --- states: dicts with P (MPa), T (K), v, h, s, cp, cv, w, alfav (1/K),
# kt (1/MPa), as iapws' basic equations return them ---

def region_state(region, p, t):
    functions = {"1": if97._Region1, "2": if97._Region2, "5": if97._Region5}
    return functions[region](kelvin(t), mpa(p))


def region3_rho_t(rho, t):
    return if97._Region3(rho, kelvin(t))


def region3_pt(p, t, rho0=None):
    """Region 3 at (p, t): Newton's method on iapws' basic equation for the
    density whose pressure is p, from iapws' backward v(p, T) or rho0."""
    P, T = mpa(p), kelvin(t)
    rho = rho0 if rho0 is not None else 1.0 / if97._Backward3_v_PT(P, T)
    for _ in range(100):
        state = if97._Region3(rho, T)
        step = (state["P"] - P) * rho * state["kt"]  # (dp/drho)_T = 1 / (rho kt)
        rho -= step
        if abs(step) < 1e-14 * rho:
            return if97._Region3(rho, T)
    raise RuntimeError("region 3 did not converge at p = %g bar, t = %g degC" % (p, t))


def region3_saturated(t):
    """The saturated states of region 3 at t, as IF97 defines the saturation
    line: p = p_s(T) of its saturation-pressure equation (iapws _PSat_T), and
    the liquid-side and vapour-side densities of the basic equation at that
    (p, T), found by Newton's method from iapws' saturated densities."""
    T = kelvin(t)
    p = if97._PSat_T(T) * 10.0
    start = if97.IAPWS97(T=T, x=0.5)
    return region3_pt(p, t, start.Liquid.rho), region3_pt(p, t, start.Vapor.rho)


def saturated(t):
    """(liquid, vapour) at t: regions 1 and 2 at p_s(T) up to 350 degC, the
    two region-3 roots at p_s(T) above, as IF97 defines them."""
    if t <= 350.0:
        P = if97._PSat_T(kelvin(t))
        return if97._Region1(kelvin(t), P), if97._Region2(kelvin(t), P)
    return region3_saturated(t)


def metastable_state(p, t):
    """Metastable vapour at (p, t) from IAPWS-95 (iapws has no IF97
    metastable-vapour equation): Newton's method on its Helmholtz function
    for the vapour-side density, then cp, w and the p, T derivatives by
    textbook relations from its cv, alfap = (dp/dT)_rho / p and
    betap = -(dp/dv)_T / p (both checked against finite differences of its
    own pressure)."""
    P, T = mpa(p) * 1000.0, kelvin(t)  # kPa
    water = IAPWS95()
    rho = P / (0.46151805 * T)
    for _ in range(100):
        state = water._Helmholtz(rho, T)
        dp_drho = state["P"] * state["betap"] / rho**2
        step = (state["P"] - P) / dp_drho
        rho -= step
        if abs(step) < 1e-14 * rho:
            break
    state = water._Helmholtz(rho, T)
    v = 1.0 / rho
    dp_dT_v = state["P"] * state["alfap"]    # kPa/K
    dp_dv_T = -state["P"] * state["betap"]   # kPa/(m^3/kg)
    dv_dT_p = -dp_dT_v / dp_dv_T
    cv = state["cv"]
    cp = cv - T * dp_dT_v**2 / dp_dv_T
    w = math.sqrt(cp / cv * (-dp_dv_T) * v * v * 1000.0)
    return {"P": state["P"] / 1000.0, "T": T, "v": v, "h": state["h"], "s": state["s"],
            "cp": cp, "cv": cv, "w": w, "alfav": dv_dT_p / v,
            "kt": -1000.0 / (dp_dv_T * v)}


# --- properties of a state, in library units ---

def dv_dT(st):
    return st["alfav"] * st["v"]             # m^3/(kg K)


def dv_dp(st):
    return -st["kt"] * st["v"]               # m^3/kg per MPa


def joule_thomson(st):
    # dh = cp dT + (v - T (dv/dT)_p) dp: K per kPa, times 100 per bar.
    return (st["T"] * dv_dT(st) - st["v"]) / st["cp"] * 100.0


def prop(st, code):
    v, T, P, cp = st["v"], st["T"], st["P"], st["cp"]
    if code == "V": return v
    if code == "D": return 1.0 / v
    if code == "U": return st["h"] - P * 1000.0 * v
    if code == "H": return st["h"]
    if code == "S": return st["s"]
    if code == "CP": return cp
    if code == "CV": return st["cv"]
    if code == "W": return st["w"]
    if code == "JOULETHOMPSON": return joule_thomson(st)
    if code == "K": return st["w"] ** 2 / (P * 1e6 * v)
    if code == "DDDHP":   # (drho/dh)_p = -(dv/dT)_p / (v^2 cp)
        return -dv_dT(st) / (v * v * cp)
    if code == "DDDPH":   # (drho/dp)_h = -(dv/dp)_h / v^2, per bar
        dv_dp_h = dv_dp(st) + dv_dT(st) * joule_thomson(st) * 10.0  # per MPa
        return -dv_dp_h / (v * v) / 10.0
    if code == "CVDP":    # (dp/dT)_v = alfav / kt, MPa/K, times 10
        return st["alfav"] / st["kt"] * 10.0
    if code == "T": return T - KELVIN
    if code == "DYNVIS": return viscosity(st)
    if code == "KINVIS": return viscosity(st) * v
    if code == "THERMCOND": return conductivity(st)
    if code == "PRANDTLE": return viscosity(st) * cp * 1000.0 / conductivity(st)
    raise KeyError(code)


# Transport properties at the state's density and temperature: iapws'
# viscosity (2008 release) without its critical enhancement, as for
# industrial use, and its thermal conductivity (2011 release), whose critical
# enhancement takes cp, cv, (drho/dp)_T and the viscosity of the state.
def viscosity(st):
    return _Viscosity(1.0 / st["v"], st["T"])


def conductivity(st):
    rho = 1.0 / st["v"]
    phase = SimpleNamespace(cp=st["cp"], cv=st["cv"], cp_cv=st["cp"] / st["cv"],
                            drhodP_T=rho * st["kt"], mu=viscosity(st))
    return _ThCond(rho, st["T"], phase)


# The fourteen results of a property set, by the gateway's output names;
# derivatives per bar and per K from the Maxwell relation and h = u + p v.
def set_results(st):
    v, T, P, cp = st["v"], st["T"], st["P"], st["cp"]
    dvdT, dvdp = dv_dT(st), dv_dp(st)
    return [
        ("v", v), ("u", prop(st, "U")), ("s", st["s"]), ("h", st["h"]), ("Cv", st["cv"]),
        ("w", st["w"]),
        ("DVDPt", dvdp / 10.0),
        ("DUDPt", (-T * dvdT - P * dvdp) * 100.0),  # per kPa = -T dv/dT - p dv/dp
        ("DSDPt", -dvdT * 100.0),                   # -(dv/dT)_p per kPa
        ("DHDPt", (v - T * dvdT) * 100.0),
        ("DVDTp", dvdT),
        ("DUDTp", cp - P * 1000.0 * dvdT),
        ("DSDTp", cp / T),
        ("DHDTp", cp),
    ]


def two_phase(pair, code, x):
    liquid, vapour = pair
    if code == "D":  # the mean of v, as the library documents
        return 1.0 / ((1 - x) * liquid["v"] + x * vapour["v"])
    return (1 - x) * prop(liquid, code) + x * prop(vapour, code)


# --- the cases ---

PT_CODES = ["V", "U", "S", "H", "CP", "CV", "W", "JOULETHOMPSON", "K", "D", "DDDPH", "DDDHP",
            "DYNVIS", "KINVIS", "THERMCOND", "PRANDTLE"]
QUALIFIED_CODES = ["V", "U", "S", "H", "CP", "CV", "W", "JOULETHOMPSON", "D"]
RT_CODES = ["P", "U", "S", "H", "CP", "CV", "W", "JOULETHOMPSON"]
SAT_CODES = ["V", "U", "S", "H", "CP", "CV", "CVDP", "W", "JOULETHOMPSON", "K", "D",
             "DDDPH", "DDDHP", "DYNVIS", "KINVIS", "THERMCOND", "PRANDTLE"]
STX_CODES = ["V", "U", "S", "H", "CP", "CV", "W", "JOULETHOMPSON", "K", "D", "DYNVIS", "KINVIS",
             "THERMCOND", "PRANDTLE"]
PTX_CODES = ["V", "U", "S", "H", "CP", "CV", "W", "JOULETHOMPSON", "K", "D", "DDDPH", "DDDHP",
             "DYNVIS", "KINVIS", "THERMCOND", "PRANDTLE"]

# States (p bar, t degC). Found-region functions are checked in each region;
# a qualified function at a state in its equation's range where the region
# found is another one, so that the qualifier is what decides the value.
IN_REGION = {"1": (200.0, 100.0), "2": (10.0, 300.0), "3": (300.0, 400.0), "5": (100.0, 1200.0)}
QUALIFIED_STATE = {
    "1": (10.0, 190.0),    # superheated liquid: region 2 is found
    "2": (10.0, 170.0),    # subcooled vapour: region 1 is found
    "3": (500.0, 350.0),   # on the 1|3 boundary: region 1 is found
    "5": (10.0, 800.0),    # on the 2|5 boundary: region 2 is found
    "MS": (10.0, 176.85),  # metastable vapour (IF97 Table 18): region 1 is found
}
RT_STATE = (500.0, 380.0)        # rho, t in region 3
# Region 5 below the transport releases' 900 degC.
TRANSPORT_REGION5 = (50.0, 850.0)
# The viscosity at (rho, t) needs no equation of state: a liquid density
# outside region 3 as well.
VISCOSITY_RT_STATES = [(998.0, 25.0), RT_STATE]
SAT_TEMPERATURES = [150.0, 360.0]  # regions 1|2 and the region-3 saturation
STX_STATE = (200.0, 0.3)
PTX_PRESSURE, PTX_X = 20.0, 0.3
PTX_SINGLE_PHASE = (20.0, 250.0)


def state_by(equation, p, t):
    if equation == "MS":
        return metastable_state(p, t), "IAPWS-95 metastable vapour (iapws IAPWS95._Helmholtz)", IF97_VS_IAPWS95
    if equation == "3":
        return region3_pt(p, t), "iapws _Region3 at the density of p", ITERATED
    return region_state(equation, p, t), "iapws _Region%s" % equation, SAME_EQUATION


def found_region(p, t):
    return str(if97.IAPWS97_PT(mpa(p), kelvin(t)).region)


def source(base, code):
    derived = {"U": "u = h - p v", "D": "rho = 1/v", "JOULETHOMPSON": "(T dv/dT - v)/cp",
               "K": "w^2/(p v)", "DDDHP": "-(dv/dT)/(v^2 cp)", "DDDPH": "-(dv/dp)_h/v^2",
               "CVDP": "alfav/kt", "DYNVIS": "iapws _Viscosity", "KINVIS": "iapws _Viscosity v",
               "THERMCOND": "iapws _ThCond", "PRANDTLE": "iapws _Viscosity cp/_ThCond"}
    return base + ("; " + derived[code] if code in derived else "")


def rows():
    out = []

    def add(function, inputs, value, tol, table, note="", result=""):
        out.append([function] + list(inputs) + [""] * (5 - len(inputs)) +
                   [value, tol, table, "", note, result])

    # (p, t) by the region found, one state per region.
    for code in PT_CODES:
        for region, (p, t) in IN_REGION.items():
            if code in TRANSPORT_CODES and region == "5":
                p, t = TRANSPORT_REGION5
            st, table, tol = state_by(region, p, t)
            add("kvr%sPT" % code, (p, t), prop(st, code), tol, source(table, code),
                "region %s" % region)
    # (p, t) by the qualifier's equation.
    for q in ["1", "2", "3", "5", "MS"]:
        p, t = QUALIFIED_STATE[q]
        st, table, tol = state_by(q, p, t)
        codes = QUALIFIED_CODES + (["K"] if q == "MS" else [])
        for code in codes:
            if q == "MS" and (code == "D" or code in MS_PRINTED):
                continue  # no kvrDMSPT; printed values by hand
            add("kvr%s%sPT" % (code, q), (p, t), prop(st, code), tol, source(table, code),
                "region %s found there" % found_region(p, t))
    add("kvrR3PT", QUALIFIED_STATE["3"], 1.0 / region3_pt(*QUALIFIED_STATE["3"])["v"],
        ITERATED, "iapws _Region3 at the density of p", "region 1 found there")
    # (rho, t), region 3.
    rho, t = RT_STATE
    st = region3_rho_t(rho, t)
    for code in RT_CODES:
        value = st["P"] * 10.0 if code == "P" else prop(st, code)
        add("kvr%s3RT" % code, (rho, t), value, SAME_EQUATION, source("iapws _Region3", code))
    add("kvrTHERMCONDRT", (rho, t), prop(st, "THERMCOND"), SAME_EQUATION,
        source("iapws _Region3", "THERMCOND"))
    for rho, t in VISCOSITY_RT_STATES:
        add("kvrDYNVISRT", (rho, t), _Viscosity(rho, kelvin(t)), SAME_EQUATION, "iapws _Viscosity")
    # Saturated water and steam.
    for t in SAT_TEMPERATURES:
        liquid, vapour = saturated(t)
        tol = SAME_EQUATION if t <= 350.0 else ITERATED
        table = ("iapws _Region1/_Region2 at _PSat_T" if t <= 350.0
                 else "iapws _Region3 roots at _PSat_T")
        for code in SAT_CODES:
            add("kvr%sSWT" % code, (t,), prop(liquid, code), tol, source(table, code), "liquid")
            add("kvr%sSST" % code, (t,), prop(vapour, code), tol, source(table, code), "vapour")
        add("kvrRST", (t,), vapour["h"] - liquid["h"], tol, table + "; h'' - h'")
        for name, st in (("kvrVUSHCVWDERPTSWT", liquid), ("kvrVUSHCVWDERPTSST", vapour)):
            add(name, (t,), st["cp"], tol, table, "returns cp")
            for result, value in set_results(st):
                add(name, (t,), value, tol, table, "", result)
    # Two-phase states and their inverses.
    t, x = STX_STATE
    pair = saturated(t)
    for code in STX_CODES:
        value = two_phase(pair, code, x)
        add("kvr%sSTX" % code, (t, x), value, SAME_EQUATION,
            "mass-weighted mean of iapws' saturated phases")
        add("kvrXST%s" % code, (t, value), x, SAME_EQUATION,
            "x of that mean value", "the value at x = %g" % x)
    t_s = if97._TSat_P(mpa(PTX_PRESSURE)) - KELVIN
    pair = saturated(t_s)
    for code in PTX_CODES:
        add("kvr%sPTX" % code, (PTX_PRESSURE, t_s, PTX_X), two_phase(pair, code, PTX_X),
            SAME_EQUATION, "mass-weighted mean of iapws' saturated phases at _TSat_P",
            "on the saturation line")
        p, t = PTX_SINGLE_PHASE
        add("kvr%sPTX" % code, (p, t, PTX_X), prop(region_state("2", p, t), code),
            SAME_EQUATION, source("iapws _Region2", code), "off the line: x does not count")
    # Property sets from (p, t) and (rho, t).
    sets = [("kvrVUSHCVWDERPTPT", None, IN_REGION["2"])] + \
           [("kvrVUSHCVWDERPT%sPT" % q, q, QUALIFIED_STATE[q]) for q in ["1", "2", "3", "5"]] + \
           [("kvrVUSHCVWDERPTMSPT", "MS", QUALIFIED_STATE["MS"])]
    for name, q, (p, t) in sets:
        st, table, tol = state_by(q or found_region(p, t), p, t)
        note = "region %s found there" % found_region(p, t)
        printed = MS_PRINTED if q == "MS" else set()
        if "returned" not in printed:
            add(name, (p, t), st["cp"], tol, table, note + "; returns cp")
        for result, value in set_results(st):
            if result not in printed:
                add(name, (p, t), value, tol, table, note, result)
    st = region3_rho_t(*RT_STATE)
    add("kvrVUSHCVWDERPT3RT", RT_STATE, st["cp"], SAME_EQUATION, "iapws _Region3", "returns cp")
    for result, value in set_results(st):
        add("kvrVUSHCVWDERPT3RT", RT_STATE, value, SAME_EQUATION, "iapws _Region3", "", result)
    # The saturation line and the boundary equations.
    add("kvrPST", (150.0,), if97._PSat_T(kelvin(150.0)) * 10.0, SAME_EQUATION, "iapws _PSat_T")
    add("kvrTSP", (20.0,), t_s, SAME_EQUATION, "iapws _TSat_P")
    step = 1e-3
    slope = (if97._PSat_T(kelvin(150.0) + step) - if97._PSat_T(kelvin(150.0) - step)) / (2 * step)
    add("kvrDPDTST", (150.0,), slope * 10.0, FINITE_DIFFERENCE,
        "central difference of iapws _PSat_T, step 1e-3 K")
    add("kvrP23T", (400.0,), if97._P23_T(kelvin(400.0)) * 10.0, SAME_EQUATION, "iapws _P23_T")
    add("kvrT23P", (300.0,), if97._t_P(30.0) - KELVIN, SAME_EQUATION, "iapws _t_P")
    add("kvrP2B2CH", (3000.0,), if97._P_2bc(3000.0) * 10.0, SAME_EQUATION, "iapws _P_2bc")
    add("kvrH2B2CP", (100.0,), if97._hbc_P(10.0), SAME_EQUATION, "iapws _hbc_P")
    add("kvrR3PTR0", (300.0, 400.0, 400.0), 1.0 / region3_pt(300.0, 400.0, 400.0)["v"],
        ITERATED, "iapws _Region3 at the density of p")
    # The IAPWS releases beside IF97: iapws has each of them but the 2024
    # ionization constant; the (p, t) forms at iapws' IF97 density.
    def if97_density(p, t):
        return if97.IAPWS97_PT(mpa(p), kelvin(t)).rho
    for t in (25.0, 300.0):
        add("kvrSURFTENT", (t,), releases._Tension(kelvin(t)), SAME_EQUATION, "iapws _Tension")
    for p, t in ((10.0, 25.0), (200.0, 500.0)):
        add("kvrDCPT", (p, t), releases._Dielectric(if97_density(p, t), kelvin(t)), SAME_EQUATION,
            "iapws _Dielectric at the density of iapws IAPWS97_PT")
        add("kvrPKWPT", (p, t), pkw_r11_24(if97_density(p, t), kelvin(t)), SAME_EQUATION,
            "R11-24 equation in this script at the density of iapws IAPWS97_PT")
    add("kvrDCRT", (500.0, 380.0), releases._Dielectric(500.0, kelvin(380.0)), SAME_EQUATION,
        "iapws _Dielectric")
    for p, t, wavelength in ((10.0, 25.0, 0.589), (50.0, 400.0, 1.0)):
        add("kvrRIPTL", (p, t, wavelength),
            releases._Refractive(if97_density(p, t), kelvin(t), wavelength), SAME_EQUATION,
            "iapws _Refractive at the density of iapws IAPWS97_PT")
    add("kvrRIRTL", (500.0, 380.0, 0.3), releases._Refractive(500.0, kelvin(380.0), 0.3),
        SAME_EQUATION, "iapws _Refractive")
    add("kvrPMELTIT", (-10.0,), releases._Melting_Pressure(kelvin(-10.0)) * 10.0, SAME_EQUATION,
        "iapws _Melting_Pressure (ice Ih)")
    add("kvrPSUBT", (-60.0,), releases._Sublimation_Pressure(kelvin(-60.0)) * 10.0,
        SAME_EQUATION, "iapws _Sublimation_Pressure")
    for t in (100.0, 370.0):
        add("kvrROUGHRSWT", (t,), IAPWS95._Liquid_Density(kelvin(t)), SAME_EQUATION,
            "iapws IAPWS95._Liquid_Density (the auxiliary equation)")
        add("kvrROUGHRSST", (t,), IAPWS95._Vapor_Density(kelvin(t)), SAME_EQUATION,
            "iapws IAPWS95._Vapor_Density (the auxiliary equation)")
    # The boundary equations h'(s) and h''(s): their own values.
    add("kvrROUGHHSWS", (2.0,), if97._h1_s(2.0), SAME_EQUATION, "iapws _h1_s")
    add("kvrROUGHHSWS", (4.0,), if97._h3a_s(4.0), SAME_EQUATION, "iapws _h3a_s")
    add("kvrROUGHHSSS", (5.0,), if97._h2c3b_s(5.0), SAME_EQUATION, "iapws _h2c3b_s")
    add("kvrROUGHHSSS", (8.0,), if97._h2ab_s(8.0), SAME_EQUATION, "iapws _h2ab_s")
    # Integer codes of (p, t): exact.
    for region, (p, t) in IN_REGION.items():
        add("kvrWATERSTATEAREA", (p, t), int(found_region(p, t)), 0, "iapws IAPWS97_PT region")
    add("kvrWATERSTATEAREA", (PTX_PRESSURE, t_s), 4, 0, "on iapws _TSat_P")
    for (p, t) in [(10.0, 300.0), (100.0, 500.0), (100.0, 320.0), IN_REGION["1"]]:
        region = int(found_region(p, t))
        if region == 2:  # 2a up to 4 MPa, then 2b above the B2bc enthalpy, 2c below
            h = region_state("2", p, t)["h"]
            region = 21 if p <= 40.0 else (22 if h >= if97._hbc_P(mpa(p)) else 23)
        add("kvrWATERSTATEAREA2", (p, t), region, 0, "iapws region, _hbc_P for 2b|2c")
    add("kvrWATERSTATEAREA2", (PTX_PRESSURE, t_s), 4, 0, "on iapws _TSat_P")
    for (p, t), code in [(IN_REGION["1"], 1), (IN_REGION["2"], 2), (IN_REGION["3"], 3),
                         ((PTX_PRESSURE, t_s), 4)]:
        add("kvrPHASESTATEPT", (p, t), code, 0,
            "against iapws _TSat_P and the critical point (22.064 MPa, 647.096 K)")
    pair_rows(add)
    metastable_transport_rows(add)
    # The gases, from their polynomial data (iapws has none).
    gas_rows(add)
    return out


# --- States from (p, h), (p, s), (h, s) and (rho, h) ---

# The library solves for the state whose forward h, s (or v) are the given
# ones, stopping at TOLERANCE 1e-10; the reference is the (p, t) state the
# pair was made from, so the state's other quantities agree to that times
# their sensitivity (measured below 1e-9, allowed 1e-8).
REFINED = 1e-8
TRANSPORT_CODES = ("DYNVIS", "KINVIS", "THERMCOND", "PRANDTLE")

PAIR_CODES = {
    "PH": ["T", "V", "U", "S", "CP", "CV", "W", "JOULETHOMPSON", "K", "DDDPH", "DDDHP", "DYNVIS",
           "KINVIS", "THERMCOND", "PRANDTLE", "X"],
    "PS": ["T", "V", "U", "H", "CP", "CV", "W", "JOULETHOMPSON", "K", "DYNVIS", "KINVIS",
           "THERMCOND", "PRANDTLE", "X"],
    "HS": ["P", "T", "V", "U", "CP", "CV", "W", "JOULETHOMPSON", "K", "DYNVIS", "KINVIS",
           "THERMCOND", "PRANDTLE", "X"],
}
TWO_PHASE_STATE = (10.0, 0.3)  # p bar, x


def pair_prop(st, code):
    """prop() and the codes that only the pair entries have: p and x."""
    if code == "P": return st["P"] * 10.0
    if code == "X": return 0.0 if st["v"] < 1.0 / 322.0 else 1.0
    return prop(st, code)


def pair_inputs(pair, p, st):
    return {"PH": (p, st["h"]), "PS": (p, st["s"]), "HS": (st["h"], st["s"])}[pair]


def pair_tolerance(code, tol):
    """A pair entry's state is refined to TOLERANCE, so every property of it
    is checked to no less than REFINED."""
    return max(tol, REFINED)


def pair_rows(add):
    """Every (p, h), (p, s), (h, s) and (rho, h) entry at states made from
    (p, t) states of iapws, and at a two-phase state."""
    for pair, codes in PAIR_CODES.items():
        for region, (p, t) in IN_REGION.items():
            st, table, tol = state_by(region, p, t)
            inputs = pair_inputs(pair, p, st)
            for code in codes:
                # Region 5 lies above the transport releases' temperatures.
                if code in TRANSPORT_CODES and region == "5":
                    continue
                add("kvr%s%s" % (code, pair), inputs, pair_prop(st, code),
                    max(tol, REFINED), source(table, code) + " at the (p, t) of the pair",
                    "region %s" % region)
            add("kvrWATERSTATEAREA%s" % pair, inputs, int(region), 0, "iapws IAPWS97_PT region")
        p, x = TWO_PHASE_STATE
        t_s = if97._TSat_P(mpa(p)) - KELVIN
        liquid, vapour = saturated(t_s)
        mixed = {"v": (1 - x) * liquid["v"] + x * vapour["v"], "h": two_phase((liquid, vapour), "H", x),
                 "s": two_phase((liquid, vapour), "S", x)}
        inputs = pair_inputs(pair, p, mixed)
        for code in codes:
            if code == "X":
                value = x
            elif code in ("T", "P"):
                value = t_s if code == "T" else p
            else:
                value = (1 - x) * pair_prop(liquid, code) + x * pair_prop(vapour, code)
                if code == "V":
                    value = mixed["v"]
            add("kvr%s%s" % (code, pair), inputs, value, REFINED,
                "mass-weighted mean of iapws' saturated phases at _TSat_P", "two-phase")
        add("kvrWATERSTATEAREA%s" % pair, inputs, 4, 0, "two-phase at iapws _TSat_P")
    qualified_pair_rows(add)
    expansion_rows(add)


def qualified_pair_rows(add):
    """The qualifiers' equations at states where another region is found."""
    equations = {"1": ("1", (10.0, 190.0)), "2": ("2", (10.0, 170.0)), "2A": ("2", (10.0, 170.0)),
                 "2B": ("2", (50.0, 250.0)), "2C": ("2", (100.0, 300.0)),
                 "3": ("3", IN_REGION["3"]), "5": ("5", (10.0, 800.0))}
    for q, (region, (p, t)) in equations.items():
        st, table, tol = state_by(region, p, t)
        note = "region %s found there" % found_region(p, t)
        for pair in ("PH", "PS"):
            add("kvrT%s%s" % (q, pair), pair_inputs(pair, p, st), t, max(tol, REFINED), table, note)
            if q == "3":
                add("kvrV3%s" % pair, pair_inputs(pair, p, st), st["v"], max(tol, REFINED), table,
                    note)
        if q in ("2A", "2B", "2C"):
            continue
        h, s = st["h"], st["s"]
        add("kvrP%sHS" % q, (h, s), p, max(tol, REFINED), table, note)
        add("kvrT%sHS" % q, (h, s), t, max(tol, REFINED), table, note)
        if q == "3":
            add("kvrV3HS", (h, s), st["v"], max(tol, REFINED), table, note)
            add("kvrRT3HS", (h, s), 3, 0, table, "returns the region")
            add("kvrRT3HS", (h, s), 1.0 / st["v"], max(tol, REFINED), table, note, "r")
            add("kvrRT3HS", (h, s), t, max(tol, REFINED), table, note, "t")
            add("kvrPT3HS", (h, s), 3, 0, table, "returns the region")
            add("kvrPT3HS", (h, s), p, max(tol, REFINED), table, note, "p")
            add("kvrPT3HS", (h, s), t, max(tol, REFINED), table, note, "t")
            add("kvrT3RH", (1.0 / st["v"], h), t, max(tol, REFINED), table, note)
            continue
        name = "kvrPT%sHS" % q
        add(name, (h, s), int(q), 0, table, "returns the region")
        add(name, (h, s), p, max(tol, REFINED), table, note, "p")
        add(name, (h, s), t, max(tol, REFINED), table, note, "t")
        name = "kvrPT%sRH" % q
        add(name, (1.0 / st["v"], h), int(q), 0, table, "returns the region")
        add(name, (1.0 / st["v"], h), p, max(tol, REFINED), table, note, "p")
        add(name, (1.0 / st["v"], h), t, max(tol, REFINED), table, note, "t")
    # The boundaries of the (h, s) diagram: h_B13(s) refined onto region 1 at
    # 623.15 K (Newton's method in p on iapws' _Region1), T_B23(h, s) and
    # p_B23 of it as the release's equations give them (iapws _t_hs, _P23_T).
    s_b13 = 3.7
    p_b13 = 50.0
    for _ in range(100):
        st = if97._Region1(623.15, p_b13)
        step = (st["s"] - s_b13) / (st["alfav"] * st["v"] * -1000.0)  # (ds/dp)_T = -(dv/dT)_p
        p_b13 -= step
        if abs(step) < 1e-13 * p_b13:
            break
    add("kvrHB13S", (s_b13,), if97._Region1(623.15, p_b13)["h"], REFINED,
        "iapws _Region1 at 623.15 K and the pressure of s", "refined h_B13(s)")
    T_b23 = if97._t_hs(2600.0, 5.1)
    add("kvrTB23HS", (2600.0, 5.1), T_b23 - KELVIN, SAME_EQUATION, "iapws _t_hs")
    add("kvrPB23HS", (2600.0, 5.1), if97._P23_T(T_b23) * 10.0, SAME_EQUATION,
        "iapws _P23_T of _t_hs")
    # The region found from (h, s), and t with x.
    for region, (p, t) in IN_REGION.items():
        st, table, tol = state_by(region, p, t)
        add("kvrPTHS", (st["h"], st["s"]), int(region), 0, table, "returns the region")
        add("kvrPTHS", (st["h"], st["s"]), p, max(tol, REFINED), table, "", "p")
        add("kvrPTHS", (st["h"], st["s"]), t, max(tol, REFINED), table, "", "t")
    p, x = TWO_PHASE_STATE
    t_s = if97._TSat_P(mpa(p)) - KELVIN
    pair = saturated(t_s)
    h, s = two_phase(pair, "H", x), two_phase(pair, "S", x)
    table = "two-phase at iapws _TSat_P"
    add("kvrTXSHS", (h, s), 4, 0, table, "returns the region")
    add("kvrTXSHS", (h, s), t_s, SAME_EQUATION, table, "", "t")
    add("kvrTXSHS", (h, s), x, REFINED, table, "", "x")
    add("kvrTSHS", (h, s), t_s, SAME_EQUATION, table)
    st = region_state("2", *IN_REGION["2"])
    add("kvrTXSHS", (st["h"], st["s"]), 2, 0, "iapws _Region2", "returns the region")
    add("kvrTXSHS", (st["h"], st["s"]), IN_REGION["2"][1], REFINED, "iapws _Region2", "", "t")
    add("kvrTXSHS", (st["h"], st["s"]), 1.0, 0, "iapws _Region2", "vapour side", "x")


# --- Expansion and compression ---

EXPANSION_CODES = ["T", "V", "U", "H", "S", "CP", "CV", "W", "JOULETHOMPSON", "K", "DYNVIS",
                   "KINVIS", "THERMCOND", "PRANDTLE", "X"]
# (p bar, t0 degC, p1 bar, eff): from superheated steam to superheated steam,
# all in region 2, where the end state follows from iapws' _Region2 alone.
EXPANSION = (100.0, 500.0, 20.0, 0.85)
# From the same start into the two-phase region at 1 bar.
EXPANSION_WET = (100.0, 500.0, 1.0, 0.85)


def region2_temperature(p, key, value):
    """T (K) of region 2 at p (bar) where iapws' _Region2 has the value of
    h or s: Newton's method with cp (or cp / T)."""
    T = 600.0
    for _ in range(100):
        st = if97._Region2(T, mpa(p))
        slope = st["cp"] if key == "h" else st["cp"] / T
        step = (st[key] - value) / slope
        T -= step
        if abs(step) < 1e-12 * T:
            return T
    raise RuntimeError("region 2 did not converge")


def expansion_rows(add):
    p, t0, p1, eff = EXPANSION
    start = region_state("2", p, t0)
    h1s = if97._Region2(region2_temperature(p1, "s", start["s"]), mpa(p1))["h"]
    h1 = start["h"] - eff * (start["h"] - h1s)
    end = if97._Region2(region2_temperature(p1, "h", h1), mpa(p1))
    table = "h1 = h0 - eff (h0 - h(p1, s0)) on iapws _Region2"
    for code in EXPANSION_CODES:
        value = pair_prop(end, code)
        tol = REFINED
        add("kvr%sEXPANSIONPTPEFF" % code, (p, t0, p1, eff), value, tol, table)
        add("kvr%sEXPANSIONPTXPEFF" % code, (p, t0, 0.5, p1, eff), value, tol, table,
            "off the saturation line: x0 does not count")
    # Into the two-phase region: x from h1 and the saturated phases at p1.
    p, t0, p1, eff = EXPANSION_WET
    liquid, vapour = saturated(if97._TSat_P(mpa(p1)) - KELVIN)
    x_s = (start["s"] - liquid["s"]) / (vapour["s"] - liquid["s"])
    h1s = liquid["h"] + x_s * (vapour["h"] - liquid["h"])
    h1 = start["h"] - eff * (start["h"] - h1s)
    x = (h1 - liquid["h"]) / (vapour["h"] - liquid["h"])
    table = "x of h1 = h0 - eff (h0 - h(p1, s0)) between iapws' saturated phases at _TSat_P"
    add("kvrXEXPANSIONPTPEFF", (p, t0, p1, eff), x, REFINED, table, "into the two-phase region")
    add("kvrXEXPANSIONPTXPEFF", (p, t0, 0.5, p1, eff), x, REFINED, table,
        "into the two-phase region")


def hand_written_rows():
    """The rows of reference-values-by-hand.csv, as they stand."""
    with open(BY_HAND, newline="") as f:
        reader = csv.reader(f)
        if next(reader) != HEADER:
            raise SystemExit("%s: the header must be %s" % (BY_HAND, ",".join(HEADER)))
        return [row for row in reader if row]


# The metastable state of the printed IF97 check values (Table 18): its v
# and cp as printed, cv and (drho/dp)_T (which only the conductivity's small
# critical enhancement takes) from IAPWS-95.
MS_PRINTED_V, MS_PRINTED_CP = 0.192516540, 2.76349265


def metastable_transport_rows(add):
    """Transport at the metastable state of IF97 Table 18, from its printed
    v and cp (a tighter check there than IAPWS-95's metastable state)."""
    p, t = QUALIFIED_STATE["MS"]
    st = dict(metastable_state(p, t), v=MS_PRINTED_V, cp=MS_PRINTED_CP)
    for code in TRANSPORT_CODES:
        tol = VISCOSITY_AT_PRINTED_MS if "VIS" in code else CONDUCTIVITY_AT_PRINTED_MS
        add("kvr%sMSPT" % code, (p, t), prop(st, code), tol,
            source("IF97 Table 18 v and cp, IAPWS-95 cv and (drho/dp)_T", code),
            "region 1 found there")


def main():
    with open(OUTPUT, "w", newline="") as f:
        writer = csv.writer(f, lineterminator="\n")
        writer.writerow(HEADER)
        for row in rows():
            writer.writerow([repr(c) if isinstance(c, float) else c for c in row])
        writer.writerows(hand_written_rows())
    print("wrote", os.path.normpath(OUTPUT), file=sys.stderr)


if __name__ == "__main__":
    main()
