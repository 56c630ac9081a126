#include "engine/input/Vocabulario.h"

#include "core/Vocabulario.h"
#include "engine/base/ParadaMotor.h"

namespace motor {

void comprobarVocabulario(const std::string& texto, const std::string& ruta) {
  const auto hallados = vocabulario::revisar(texto, vocabulario::Lector::Motor, 1);
  if (!hallados.empty()) parar(3, vocabulario::mensajeMotor(hallados.front(), ruta));
}

} // namespace motor
