#!/usr/bin/env python3
"""Writes the standard schedule and condition libraries of the installation:
data/Libreria/COF.LIB (Spanish edition) and data/Libreria/CONDCL.LIB (Chilean
edition), keyword text in Windows-1252 with CR LF line ends.

The profiles are the standard use profiles of the 2006 demand method of the
Spanish building code (CTE DB HE 1); the file header states the sources and
which values are our own choices.  The Chilean library keeps the profiles and
moves their seasons to the heating and cooling months of the Chilean
localities (data/Meteorologia/LocalChile, southern hemisphere), which the
program also writes as the run's HEATING-PERIOD and COOLING-PERIOD.  Run it
from the top of the tree after changing a profile or those months:
python3 scripts/condiciones-estandar.py
"""
import pathlib

RAIZ = pathlib.Path(__file__).resolve().parent.parent
OFF_CAL = -100.0   # heating set point of hours without heating (never reached)
OFF_REF = 100.0    # cooling set point of hours without cooling

def horas(tramos):
    """24 values from (first hour, last hour, value) with hours 1-24."""
    v = [None] * 24
    for a, b, x in tramos:
        for h in range(a, b + 1):
            v[h - 1] = x
    assert None not in v
    return v

def constante(x):
    return [x] * 24

# The Spanish seasons: heating January to May and October to December,
# cooling June to September (the periods the program writes for dwellings).
CAL_ESPANA = [1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1]
REF_ESPANA = [0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0]

def meses_chile():
    """The heating and cooling months of the Chilean localities: fields 7 and
    8 of each record line; every locality must have the same ones, since one
    library serves them all."""
    texto = (RAIZ / "data" / "Meteorologia" / "LocalChile").read_bytes().decode("cp1252")
    meses = set()
    lineas = [l for l in texto.splitlines() if l.strip()]
    i = 0
    while i < len(lineas):
        cabecera = lineas[i].split(",")[0].strip()
        n = int(cabecera) if cabecera.isdigit() else 0
        for registro in lineas[i + 1:i + 1 + n]:
            campos = [c.strip() for c in registro.split(",")]
            meses.add((campos[6], campos[7]))
        i += 1 + n
    assert len(meses) == 1, "LocalChile: the localities' seasons differ: %s" % sorted(meses)
    cal, ref = meses.pop()
    return [int(c) for c in cal[:12]], [int(c) for c in ref[:12]]

MESES = ["January", "February", "March", "April", "May", "June", "July", "August", "September",
         "October", "November", "December"]

def estacion(marcas):
    """The season's months as "October to May": one run of months, which may
    run over the end of the year."""
    inicios = [m for m in range(12) if marcas[m] and not marcas[m - 1]]
    assert len(inicios) == 1, "a season is one run of months: %s" % marcas
    fin = inicios[0]
    while marcas[(fin + 1) % 12] and (fin + 1) % 12 != inicios[0]:
        fin = (fin + 1) % 12
    return "%s to %s" % (MESES[inicios[0]], MESES[fin])

def por_meses(marcas, dentro, fuera):
    """Annual periods (month, last day, day values, None): `dentro` in the
    months whose flag is 1, `fuera` in the others."""
    dias = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
    periodos = []
    for m in range(12):
        valores = dentro if marcas[m] else fuera
        if m + 1 < 12 and marcas[m + 1] == marcas[m]:
            continue
        periodos.append((m + 1, dias[m], valores, None))
    return periodos

class Fichero:
    def __init__(self):
        self.lineas = []
        self.dias = {}
    def comentario(self, texto=""):
        for l in texto.split("\n"):
            self.lineas.append(("$ " + l).rstrip())
    def dia(self, nombre, tipo, valores):
        if nombre in self.dias:
            assert self.dias[nombre] == (tipo, valores), nombre
            return
        self.dias[nombre] = (tipo, valores)
        fmt = {"FRACTION": "%.2f", "TEMPERATURE": "%.1f", "ON/OFF": "%.0f"}[tipo]
        self.lineas.append('"%s" = DAY-SCHEDULE-PD' % nombre)
        self.lineas.append("    TYPE  = %s" % tipo)
        self.lineas.append("    VALUES  = ( " + ", ".join(fmt % x for x in valores) + ")")
        self.lineas.append("    ..")
    def semana(self, nombre, tipo, dias):
        self.lineas.append('"%s" = WEEK-SCHEDULE-PD' % nombre)
        self.lineas.append("    TYPE  = %s" % tipo)
        self.lineas.append("    DAY-SCHEDULES = ( " + ", ".join('"%s"' % d for d in dias) + ")")
        self.lineas.append("    ..")
    def anual(self, nombre, tipo, grupo, periodos):
        """periodos: (month, day, week name) of each period's end."""
        self.lineas.append('"%s" = SCHEDULE-PD' % nombre)
        self.lineas.append("    TYPE  = %s" % tipo)
        self.lineas.append("    GROUP = %s" % grupo)
        self.lineas.append("    MONTH = ( " + ", ".join(str(m) for m, _, _ in periodos) + ")")
        self.lineas.append("    DAY   = ( " + ", ".join(str(d) for _, d, _ in periodos) + ")")
        self.lineas.append("    WEEK-SCHEDULES = ( " + ", ".join('"%s"' % s for _, _, s in periodos) + ")")
        self.lineas.append("    ..")
    def horario(self, nombre, tipo, grupo, laborable, festivo=None, periodos=None):
        """An annual schedule of one week (Monday to Friday `laborable`,
        Saturday and Sunday `festivo`), or of periods of such weeks."""
        if periodos is None:
            periodos = [(12, 31, laborable, festivo)]
        pasos = []
        for i, (m, d, lab, fes) in enumerate(periodos):
            nl = "%s_P%d_L" % (nombre, i)
            nf = "%s_P%d_F" % (nombre, i) if fes is not None else nl
            self.dia(nl, tipo, lab)
            if fes is not None:
                self.dia(nf, tipo, fes)
            sem = "%s_P%d" % (nombre, i)
            self.semana(sem, tipo, [nl] * 5 + [nf] * 2)
            pasos.append((m, d, sem))
        self.anual(nombre, tipo, grupo, pasos)
    def condicion(self, nombre, visible, c):
        g = lambda x: ("%14.7g" % x)
        L = self.lineas
        L.append('"%s" = SPACE-CONDITIONS' % nombre)
        L.append('    NAME               = "%s"' % visible)
        L.append("    TEMPERATURE        = 22.5")
        L.append('    PEOPLE-SCHEDULE    = "%s"' % c["ocupacion"])
        L.append("    PEOPLE-HG-LAT      = " + g(45.42))
        L.append("    PEOPLE-HG-SENS     = " + g(71.79))
        L.append("    PEOPLE-SPLIT-CR    = " + g(40.79 / 71.79))
        L.append('    LIGHTING-SCHEDULE  = "%s"' % c["iluminacion"])
        L.append("    AREA/PERSON        = " + g(c["area_persona"]))
        L.append("    LIGHTING-TYPE      = SUS-FLUOR")
        L.append("    LIGHTING-W/AREA    = " + g(c["iluminacion_w"]))
        L.append("    LIGHTING-SPLIT-CR =  " + g(0.5))
        L.append('    EQUIP-SCHEDULE        = "%s"' % c["equipos"])
        L.append("    EQUIP-SENSIBLE        = " + g(100))
        L.append("    EQUIP-LATENT          = " + g(0))
        L.append("    EQUIPMENT-SPLIT-CR    = " + g(1 / 3))
        L.append("    EQUIPMENT-W/AREA      = " + g(c["equipos_w"]))
        L.append("    FURN-FRACTION         = " + g(0.5))
        L.append("    FURN-WEIGHT           = " + g(0))
        L.append("    FRACCION-SOLAR-SUELO  = " + g(0.6))
        L.append('    INF-SCHEDULE          = "%s"' % c["ventilacion"])
        L.append("    AIR-CHANGES/HR        = " + g(c["renovaciones"]))
        L.append("    INF-METHOD            = AIR-CHANGE")
        L.append("    PEAK-LOAD-TYPE        = %s" % ("CONDITIONED" if c["tipo"] == "CONDITIONED" else "UNCONDITIONED"))
        L.append("    MET-LEVEL           = 1")
        L.append("      ..")
        L.append('"%s" = SYSTEM-CONDITIONS' % nombre)
        L.append('    NAME               = "%s"' % visible)
        L.append("    ZONAL-ZONE-METHOD  = FULLY-MIXED")
        L.append('    HEAT-TEMP-SCH      = "%s"' % c["consigna_baja"])
        L.append('    COOL-TEMP-SCH      = "%s"' % c["consigna_alta"])
        tipo = c["tipo"]
        L.append("    TYPE               = %s" % tipo)
        if tipo == "CONDITIONED":
            L.append("    MAX-HEAT-RATE      = -1e20")
            L.append("    MAX-COOL-RATE      = 1e20")
        else:
            L.append("    MAX-HEAT-RATE      = 0")
            L.append("    MAX-COOL-RATE      = 0")
        L.append('    HEATING-SCHEDULE   = "%s"' % c["funcionamiento"])
        L.append('    COOLING-SCHEDULE   = "%s"' % c["funcionamiento"])
        L.append("    FLOW/AREA          = 0")
        L.append('    FAN-SCHEDULE       = "%s"' % c["funcionamiento"])
        L.append('    SEASON-SCH         = "SSHA"')
        for linea in ("OUTSIDE-AIR-FLOW   = 0", "RECOV-TEMP         = 0", "RECOV-KW           = 0",
                      "RECOV-EFF          = 0", "THROTTLING-RANGE   = 0", "OA-CONTROL         = TEMP"):
            L.append("    " + linea)
        L.append("            ..")
    def texto(self):
        return "\r\n".join(self.lineas) + "\r\n"

CABECERA = """------------------------------------------------------------------
{titulo}
Standard schedules and operating conditions: the use profiles of the
demand method of the Spanish building code of 2006 (CTE DB HE 1).
------------------------------------------------------------------
Sources:
 [1] CTE DB HE 1 (2013), appendix C, tables of the residential and
     non-residential use profiles: the profiles of residential spaces
     and of non-residential spaces of low, medium and high internal load
     used for 8, 12, 16 and 24 hours (hours 1-24, values per m2 of floor
     area).
 [2] CTE DB HS 3 and RITE IT 1.1.4.2: ventilation of the spaces.
What each value is:
 - Residential [1]: occupancy 2.15 W/m2 sensible and 1.36 W/m2 latent
   from 0 h to 7 h and at 24 h, 25 % from 8 h to 15 h and 50 % from 16 h
   to 23 h on working days, 100 % on Saturday and Sunday; lighting and
   equipment 4.40 W/m2 at 10 % (1-7 h), 30 % (8-18 h), 100 % (19-23 h)
   and 50 % (24 h) every day; heating set point 17 C (1-7 h, 24 h) and
   20 C (8-23 h) from {cal}; cooling set point 27 C (1-7 h,
   24 h) and 25 C (16-23 h), free from 8 h to 15 h,
   from {ref}; ventilation 4 air changes per hour on
   summer nights (1-8 h, {ref}), the design rate at other
   hours.
 - Non-residential [1]: occupancy 2, 6 and 10 W/m2 sensible with
   1.26, 3.78 and 6.28 W/m2 latent (low, medium and high load),
   equipment 1.5, 4.5 and 7.5 W/m2, set points 20 C heating and 25 C
   cooling while the space is in use, Monday to Friday from 8 h for 8,
   12 and 16 hours, every hour of the year for 24 hours.
 - People: 71.79 W sensible (40.79 convective, 31 radiant) and 45.42 W
   latent per person, so the loads per area above are given as the
   floor area per person (71.79 / sensible load).
 - Our choices, to be replaced by the project's values: lighting of
   non-residential spaces 4.4, 9 and 15 W/m2 for low, medium and high
   load (the installed power of the project, CTE DB HE 3, replaces it);
   a design ventilation rate of 1 air change per hour for dwellings
   [2] and 0.8 for non-residential spaces; equipment all sensible.
 - Hours without heating or cooling carry the set points {off_cal} C
   and {off_ref} C, which a space never reaches.
 - Fraction profiles are written as fractions of the loads above.
------------------------------------------------------------------
"""

def escribir(ruta, titulo, visibles, calefaccion, refrigeracion):
    f = Fichero()
    texto = CABECERA.format(titulo=titulo, off_cal=OFF_CAL, off_ref=OFF_REF, cal=estacion(calefaccion),
                            ref=estacion(refrigeracion))
    f.comentario(texto.strip("\n"))
    # --- residential -------------------------------------------------
    f.comentario("\nResidential schedules")
    ocup_lab = horas([(1, 7, 1.0), (8, 15, 0.25), (16, 23, 0.5), (24, 24, 1.0)])
    f.horario("Residencial ocupación", "FRACTION", "Internas", ocup_lab, constante(1.0))
    ilum = horas([(1, 7, 0.1), (8, 18, 0.3), (19, 23, 1.0), (24, 24, 0.5)])
    f.horario("Residencial iluminación", "FRACTION", "Internas", ilum)
    f.horario("Residencial equipos", "FRACTION", "Internas", ilum)
    baja = horas([(1, 7, 17.0), (8, 23, 20.0), (24, 24, 17.0)])
    sin_cal = constante(OFF_CAL)
    f.horario("Residencial consigna baja", "TEMPERATURE", "Temperaturas", None,
              periodos=por_meses(calefaccion, baja, sin_cal))
    alta = horas([(1, 7, 27.0), (8, 15, OFF_REF), (16, 23, 25.0), (24, 24, 27.0)])
    sin_ref = constante(OFF_REF)
    f.horario("Residencial consigna alta", "TEMPERATURE", "Temperaturas", None,
              periodos=por_meses(refrigeracion, alta, sin_ref))
    # Summer nights: 4 air changes over the design rate of 1.
    noche = horas([(1, 8, 4.0), (9, 24, 1.0)])
    f.horario("Residencial ventilación", "FRACTION", "Ventilación", None,
              periodos=por_meses(refrigeracion, noche, constante(1.0)))
    f.horario("Siempre", "ON/OFF", "Equipos", constante(1.0))
    # --- non-residential ---------------------------------------------
    f.comentario("\nNon-residential schedules: in use from 8 h on working days")
    usos = {8: (9, 16), 12: (9, 20), 16: (8, 23)}
    for duracion in (8, 12, 16, 24):
        if duracion == 24:
            uso, fin = constante(1.0), None
            cal, ref = constante(20.0), constante(25.0)
        else:
            a, b = usos[duracion]
            uso = [1.0 if a <= h <= b else 0.0 for h in range(1, 25)]
            fin = constante(0.0)
            cal = [20.0 if x else OFF_CAL for x in uso]
            ref = [25.0 if x else OFF_REF for x in uso]
        fes_cal = None if fin is None else sin_cal
        fes_ref = None if fin is None else sin_ref
        f.horario("Uso %dh" % duracion, "FRACTION", "Internas", uso, fin)
        f.horario("Uso %dh consigna baja" % duracion, "TEMPERATURE", "Temperaturas", cal, fes_cal)
        f.horario("Uso %dh consigna alta" % duracion, "TEMPERATURE", "Temperaturas", ref, fes_ref)
    f.horario("Ventilación continua", "FRACTION", "Ventilación", constante(1.0))
    # --- conditions -------------------------------------------------------
    f.comentario("\nOperating conditions")
    residencial = dict(ocupacion="Residencial ocupación", iluminacion="Residencial iluminación",
                       equipos="Residencial equipos", ventilacion="Residencial ventilación",
                       consigna_baja="Residencial consigna baja",
                       consigna_alta="Residencial consigna alta", funcionamiento="Siempre",
                       area_persona=71.79 / 2.15, iluminacion_w=4.4, equipos_w=4.4,
                       renovaciones=1.0, tipo="CONDITIONED")
    f.condicion("Residencial", visibles["Residencial"], residencial)
    for tipo, nombre in (("UNCONDITIONED", "No acondicionado"), ("UNHABITED", "No habitable")):
        c = dict(residencial, tipo=tipo)
        f.condicion(nombre, visibles[nombre], c)
    cargas = (("Baja", 2.0, 4.4, 1.5), ("Media", 6.0, 9.0, 4.5), ("Alta", 10.0, 15.0, 7.5))
    for intensidad, sensible, luz, equipos in cargas:
        for duracion in (8, 12, 16, 24):
            nombre = "Intensidad %s %dh" % (intensidad, duracion)
            uso = "Uso %dh" % duracion
            f.condicion(nombre, visibles.get(nombre, nombre),
                        dict(ocupacion=uso, iluminacion=uso, equipos=uso,
                             ventilacion="Ventilación continua",
                             consigna_baja=uso + " consigna baja",
                             consigna_alta=uso + " consigna alta", funcionamiento="Siempre",
                             area_persona=71.79 / sensible, iluminacion_w=luz, equipos_w=equipos,
                             renovaciones=0.8, tipo="CONDITIONED"))
    ruta.write_bytes(f.texto().encode("cp1252"))

ESP = {"Residencial": "Residencial", "No acondicionado": "No acondicionado",
       "No habitable": "No habitable"}
escribir(RAIZ / "data" / "Libreria" / "COF.LIB", "COF.LIB: Spanish edition", ESP, CAL_ESPANA, REF_ESPANA)
CAL_CHILE, REF_CHILE = meses_chile()
escribir(RAIZ / "data" / "Libreria" / "CONDCL.LIB",
         "CONDCL.LIB: Chilean edition.  The same profiles in the seasons of the\n"
         "southern hemisphere: the heating and cooling months of the Chilean\n"
         "localities (Meteorologia/LocalChile), which the runs also take as\n"
         "their heating and cooling periods.", ESP, CAL_CHILE, REF_CHILE)
