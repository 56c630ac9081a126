#include "results/RegistroDia.h"

#include <bit>

#include "platform/Ficheros.h"

std::unique_ptr<FicheroCargas> FicheroCargas::abrir(const std::string& ruta) {
  auto f = std::unique_ptr<FicheroCargas>(new FicheroCargas());
  f->fichero_.open(plataforma::rutaParaLeer(ruta), std::ios::binary);
  if (!f->fichero_) return nullptr;
  return f;
}

RegistroDia FicheroCargas::leer(std::uint64_t numero) {
  RegistroDia r;
  unsigned char bytes[RegistroDia::kBytes];
  fichero_.clear();
  fichero_.seekg(static_cast<std::streamoff>(numero * RegistroDia::kBytes), std::ios::beg);
  if (!fichero_) return r;
  fichero_.read(reinterpret_cast<char*>(bytes), sizeof bytes);
  if (fichero_.gcount() != static_cast<std::streamsize>(sizeof bytes)) {
    fichero_.clear();
    return r;
  }
  for (std::size_t i = 0; i < r.valores.size(); ++i) {
    const unsigned char* b = bytes + 4 * i;
    const std::uint32_t u = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                            std::uint32_t(b[3]) << 24;
    r.valores[i] = std::bit_cast<float>(u);
  }
  r.leido = true;
  return r;
}

float RegistroDia::curva(int grupo, int i, int hora) const {
  const auto v = [&](Serie s) { return valor(s, hora); };
  const float conduccion = v(ME) + v(CU) + v(SU) + v(CV) + v(MI);
  const float externasSensible = conduccion + v(Inf_S) + v(RV);
  const float internasSensible = v(Equ_S) + v(Ilu) + v(Ocu_S);
  switch (grupo) {
    case 0: {
      const float s[kCurvasGrupo] = {v(Q_T) - v(Q_L), v(ME), v(MI), v(CU), v(SU), v(CV), conduccion, v(RV),
                                     v(Inf_S), externasSensible, v(Ocu_S), v(Ilu), v(Equ_S), internasSensible,
                                     v(Ven_S), v(Ven_S) + v(Q_T) - v(Q_L)};
      return i >= 0 && i < kCurvasGrupo ? s[i] : 0.0f;
    }
    case 1: {
      const float l[kCurvasGrupo] = {v(Q_L), 0, 0, 0, 0, 0, 0, 0, v(Inf_L), v(Inf_L), v(Ocu_L), 0, v(Equ_L),
                                     v(Ocu_L) + v(Equ_L), v(Ven_L), v(Ven_L) + v(Q_L)};
      return i >= 0 && i < kCurvasGrupo ? l[i] : 0.0f;
    }
    case 2: {
      const float t[kCurvasGrupo] = {v(Q_T), v(ME), v(MI), v(CU), v(SU), v(CV), conduccion, v(RV),
                                     v(Inf_L) + v(Inf_S), externasSensible + v(Inf_L), v(Ocu_L) + v(Ocu_S), v(Ilu),
                                     v(Equ_L) + v(Equ_S), internasSensible + v(Ocu_L) + v(Equ_L),
                                     v(Ven_L) + v(Ven_S), v(Ven_L) + v(Q_T) + v(Ven_S)};
      return i >= 0 && i < kCurvasGrupo ? t[i] : 0.0f;
    }
    default:
      return 0.0f;
  }
}
