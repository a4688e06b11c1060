#include "form_defaults.h"

namespace buoyancy {

FormDef DefaultFormDef(std::string_view separator) {
  FormDef def;
  def.DensityText = "1000";
  def.RadiusText = "0" + std::string(separator) + "15";
  def.MassText = "5";
  def.RefreshIntervalMs = 5;
  // The immersion interval also fixes the simulation's TimeStep (InitializeSimulation).
  def.ImmersionIntervalMs = 20;
  def.SettlingIntervalMs = 10;
  return def;
}

}  // namespace buoyancy
