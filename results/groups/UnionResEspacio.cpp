#include "results/groups/UnionResEspacio.h"

#include <limits>

#include "results/FormulariosResultados.h"
#include "results/ResEdificio.h"

void UnionResEspacio::calcularArea() {
  area = 0.0f;
  numeroComponentes = 0;
  for (const ResEspacio* e : miembros) {
    area += e->area;
    numeroComponentes += e->numComponentes();
  }
}

void UnionResEspacio::calcularPuntasTV() { calcularPuntas(false); }
void UnionResEspacio::calcularPuntasTC() { calcularPuntas(true); }

void UnionResEspacio::calcularPuntas(bool constante) {
  constexpr int kDiasMes = 7;
  constexpr int kDiasCalefaccion = 12 * kDiasMes;
  diasPorEspacio = ResEspacio::kDiasPorEspacio;
  const int casoCal = static_cast<int>(constante ? CasoPunta::calefaccionTC : CasoPunta::calefaccionTV);
  const int casoRef = static_cast<int>(constante ? CasoPunta::refrigeracionTC : CasoPunta::refrigeracionTV);
  for (int c = 0; c < 2; ++c) puntas[c][casoCal].indiceMes = puntas[c][casoRef].indiceMes = -1;
  if (miembros.empty()) return;

  // The summed day records of the whole block, read first: a member whose
  // file is missing or short leaves the group without peaks of that file.
  std::vector<RegistroDia> sumas(ResEspacio::kDiasPorEspacio);
  for (ResEspacio* e : miembros) {
    FicheroCargas* f = constante ? e->ficheroTC : e->ficheroTV;
    (constante ? ficheroTCActual : ficheroTVActual) = f;
    if (!f || e->indiceEspacio < 0) return;
    const std::uint64_t inicio = static_cast<std::uint64_t>(e->indiceEspacio) * ResEspacio::kDiasPorEspacio;
    for (int r = 0; r < ResEspacio::kDiasPorEspacio; ++r) {
      const RegistroDia registro = f->leer(inicio + static_cast<std::uint64_t>(r));
      if (!registro.leido) return;
      RegistroDia& s = sumas[static_cast<std::size_t>(r)];
      for (std::size_t i = 0; i < s.valores.size(); ++i) s.valores[i] += registro.valores[i];
    }
  }

  constexpr float kInfinito = std::numeric_limits<float>::infinity();
  for (bool calor : {true, false}) {
    const int caso = calor ? casoCal : casoRef;
    const int primero = calor ? 0 : kDiasCalefaccion;
    const float signo = calor ? -1.0f : 1.0f;  // heating peaks are the lowest values
    float anual[2] = {-kInfinito, -kInfinito};
    for (int c = 0; c < 2; ++c) {
      puntas[c][caso].diaAnual = primero;
      for (int m = 0; m < 12; ++m) puntas[c][caso].diasMes[static_cast<std::size_t>(m)] = primero + kDiasMes * m;
    }
    for (int m = 0; m < 12; ++m) {
      float mensual[2] = {-kInfinito, -kInfinito};
      for (int d = 0; d < kDiasMes; ++d) {
        const int r = primero + kDiasMes * m + d;
        const RegistroDia& s = sumas[static_cast<std::size_t>(r)];
        int horaAnual[2] = {-1, -1};
        for (int h = 0; h < RegistroDia::kHoras; ++h)
          for (int c = 0; c < 2; ++c) {
            const auto criterio = static_cast<CriterioPunta>(c);
            const float v =
                signo * (calor ? ResEspacio::valorCalefaccion(s, h, criterio) : ResEspacio::valorRefrigeracion(s, h, criterio));
            PuntaGrupo& p = puntas[c][caso];
            if (v > mensual[c]) {
              mensual[c] = v;
              p.diasMes[static_cast<std::size_t>(m)] = r;
            }
            if (v > anual[c]) {
              anual[c] = v;
              p.diaAnual = r;
              p.indiceMes = m;
              horaAnual[c] = h;
            }
          }
        for (int c = 0; c < 2; ++c) {
          if (horaAnual[c] < 0) continue;
          PuntaGrupo& p = puntas[c][caso];
          p.diaMes = d;
          p.hora = static_cast<float>(horaAnual[c]);
          p.mes = static_cast<float>(m + 1);
          p.desglose = ResEspacio::desglose(s, horaAnual[c]);
        }
      }
    }
  }
}

void UnionResEspacio::enlazarMiembros(ResEdificio& edificio) {
  miembros.clear();
  plantasMiembros.resize(nombresMiembros.size());
  const auto buscar = [&](const std::string& planta, const std::string& espacio) -> ResEspacio* {
    for (int p = 0; p < edificio.dameNumeroHijos(); ++p) {
      ObjetoBase* pl = edificio.dameHijo(p);
      if (!planta.empty() && !pl->esNombre(planta)) continue;
      for (int e = 0; e < pl->dameNumeroHijos(); ++e)
        if (auto* r = dynamic_cast<ResEspacio*>(pl->dameHijo(e)); r && r->esNombre(espacio)) return r;
      if (!planta.empty()) return nullptr;  // the floor named, and no other
    }
    return nullptr;
  };
  for (std::size_t i = 0; i < nombresMiembros.size();) {
    if (ResEspacio* r = buscar(plantasMiembros[i], nombresMiembros[i])) {
      miembros.push_back(r);
      if (plantasMiembros[i].empty())
        if (ObjetoBase* p = r->damePadre()) plantasMiembros[i] = p->dameNombre();
      ++i;
    } else {
      nombresMiembros.erase(nombresMiembros.begin() + static_cast<std::ptrdiff_t>(i));
      plantasMiembros.erase(plantasMiembros.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void UnionResEspacio::ponerMiembros(const std::vector<ResEspacio*>& espacios, const std::vector<std::string>& plantas) {
  miembros = espacios;
  nombresMiembros.clear();
  plantasMiembros.clear();
  for (std::size_t i = 0; i < espacios.size(); ++i) {
    nombresMiembros.push_back(espacios[i]->dameNombre());
    plantasMiembros.push_back(i < plantas.size() ? plantas[i] : std::string());
  }
}

namespace {

// a += peso x b, value by value.
void sumar(FilaDesglose& a, const FilaDesglose& b, float peso) {
  a.calGanancias += peso * b.calGanancias;
  a.calPerdidas += peso * b.calPerdidas;
  a.calNeto += peso * b.calNeto;
  a.refGanancias += peso * b.refGanancias;
  a.refPerdidas += peso * b.refPerdidas;
  a.refNeto += peso * b.refNeto;
}

void sumar(RegistroDia& a, const RegistroDia& b) {
  if (!b.leido) return;
  for (std::size_t i = 0; i < a.valores.size(); ++i) a.valores[i] += b.valores[i];
}

}  // namespace

std::array<FilaDesglose, ResEspacio::kConceptos> UnionResEspacio::conceptosCombinados() const {
  std::array<FilaDesglose, ResEspacio::kConceptos> filas;
  if (!miembros.empty())
    for (std::size_t r = 0; r < filas.size(); ++r) filas[r].nombre = miembros.front()->conceptos[r].nombre;
  if (area <= 0) return filas;
  for (const ResEspacio* e : miembros)
    for (std::size_t r = 0; r < filas.size(); ++r) sumar(filas[r], e->conceptos[r], e->area / area);
  return filas;
}

std::vector<FilaDesglose> UnionResEspacio::componentesCombinados() const {
  std::vector<FilaDesglose> filas;
  for (const ResEspacio* e : miembros) filas.insert(filas.end(), e->componentes.begin(), e->componentes.end());
  return filas;
}

std::array<float, 12> UnionResEspacio::mensualCombinado(bool calefaccion) const {
  std::array<float, 12> v{};
  if (area <= 0) return v;
  for (const ResEspacio* e : miembros)
    for (std::size_t m = 0; m < v.size(); ++m)
      v[m] += e->area * (calefaccion ? e->calefaccionMensual[m] : e->refrigeracionMensual[m]);
  for (float& x : v) x /= area;
  return v;
}

void UnionResEspacio::puntasEspacio(PuntaEspacio (&destino)[2][4]) const {
  for (int c = 0; c < 2; ++c)
    for (int k = 0; k < 4; ++k) {
      const PuntaGrupo& p = puntas[c][k];
      destino[c][k].mes = p.mes;
      destino[c][k].hora = p.hora;
      destino[c][k].dia = p.diaMes;
      destino[c][k].desglose = p.desglose;
    }
}

void UnionResEspacio::mostrarEnFormulario() {
  FormulariosResultados* f = formulariosResultados();
  if (!f) return;
  // "Suma de los máximos" has no peaks of its own: its months of "Mostrar
  // Máximo" are its last member's.
  if (tipoUnion == kSumaDeMaximos && !miembros.empty())
    for (int c = 0; c < 2; ++c)
      for (int k = 0; k < 4; ++k) puntas[c][k].indiceMes = miembros.back()->mesPunta[c][k];
  f->mostrar(*this);
}

void UnionResEspacio::mostrar() {
  FormulariosResultados* f = formulariosResultados();
  if (!f) return;
  mostrarEnFormulario();
  f->mostrarFormulario(FormulariosResultados::Formulario::espacio);
}

void UnionResEspacio::mostrarCargasTV(int mesRef, int mesCal) {
  if (FormulariosResultados* f = formulariosResultados()) f->mostrarCargas(*this, false, mesRef, mesCal);
}

void UnionResEspacio::mostrarCargasTC(int mesRef, int mesCal) {
  if (FormulariosResultados* f = formulariosResultados()) f->mostrarCargas(*this, true, mesRef, mesCal);
}

CargasDias UnionResEspacio::cargasDias(bool constante, int mesRef, int mesCal, CriterioPunta criterioRef,
                                       CriterioPunta criterioCal) {
  const auto criterio = [&](bool calefaccion) { return calefaccion ? criterioCal : criterioRef; };
  const CasoPunta casoRef = constante ? CasoPunta::refrigeracionTC : CasoPunta::refrigeracionTV;
  const CasoPunta casoCal = constante ? CasoPunta::calefaccionTC : CasoPunta::calefaccionTV;
  const auto mesValido = [](int m) { return m >= 0 && m < 12; };
  CargasDias d;
  RegistroDia& refrigeracion = d.refrigeracion;
  RegistroDia& calefaccion = d.calefaccion;
  d.conPuntas = true;
  if (tipoUnion == kSumaDeMaximos) {
    for (int c = 0; c < 2; ++c)
      for (CasoPunta k : {casoRef, casoCal}) punta(static_cast<CriterioPunta>(c), k).desglose = DesglosePunta{};
    for (const ResEspacio* e : miembros) {
      const auto dia = [&](CasoPunta k, int mes, CriterioPunta c) {
        if (!mesValido(mes)) return RegistroDia{};
        switch (k) {
          case CasoPunta::refrigeracionTV: return e->leerDiaTVRefrigeracion(mes, c);
          case CasoPunta::calefaccionTV: return e->leerDiaTVCalefaccion(mes, c);
          case CasoPunta::refrigeracionTC: return e->leerDiaTCRefrigeracion(mes, c);
          default: return e->leerDiaTCCalefaccion(mes, c);
        }
      };
      sumar(refrigeracion, dia(casoRef, mesRef, criterio(false)));
      sumar(calefaccion, dia(casoCal, mesCal, criterio(true)));
      if (!(constante ? e->puntasTC : e->puntasTV)) continue;
      for (int c = 0; c < 2; ++c)
        for (CasoPunta k : {casoRef, casoCal}) {
          auto& suma = punta(static_cast<CriterioPunta>(c), k).desglose.valores;
          const auto& propio = e->puntas[c][static_cast<int>(k)].desglose.valores;
          for (std::size_t fila = 0; fila < suma.size(); ++fila)
            for (std::size_t col = 0; col < 3; ++col) suma[fila][col] += propio[fila][col];
        }
    }
  } else {
    diasPorEspacio = ResEspacio::kDiasPorEspacio;
    const PuntaGrupo& pRef = punta(criterio(false), casoRef);
    const PuntaGrupo& pCal = punta(criterio(true), casoCal);
    d.conPuntas = punta(CriterioPunta::local, casoCal).indiceMes >= 0;
    for (const ResEspacio* e : miembros) {
      FicheroCargas* fichero = constante ? e->ficheroTC : e->ficheroTV;
      if (!fichero || e->indiceEspacio < 0) continue;
      const std::uint64_t inicio = static_cast<std::uint64_t>(e->indiceEspacio) * ResEspacio::kDiasPorEspacio;
      const auto dia = [&](const PuntaGrupo& p, int mes) {
        if (!mesValido(mes) || p.indiceMes < 0) return RegistroDia{};
        const int r = p.diasMes[static_cast<std::size_t>(mes)];
        if (r < 0 || r >= ResEspacio::kDiasPorEspacio) return RegistroDia{};
        return fichero->leer(inicio + static_cast<std::uint64_t>(r));
      };
      sumar(refrigeracion, dia(pRef, mesRef));
      sumar(calefaccion, dia(pCal, mesCal));
    }
  }
  // A sum of room temperatures means nothing.
  for (RegistroDia* r : {&refrigeracion, &calefaccion})
    for (int h = 0; h < RegistroDia::kHoras; ++h)
      r->valores[static_cast<std::size_t>(RegistroDia::T * RegistroDia::kHoras + h)] = 0.0f;

  return d;
}
