/*
 * Reads the tuning figures from JSON and makes them usable. Load parses into a separate object, so
 * a file that cannot be read or parsed leaves the current values untouched. A parsed file replaces
 * everything at once, and Validate then puts a default in place of each unusable figure. One bad
 * number therefore costs that number and not the whole file.
 */
#include "platform/vehicle/vehicle_tuning.h"

#include <cmath>

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

// The first preset is a VehicleHandling as the struct defines it, and the other two change only
// the fields named here. A new default in the struct therefore reaches every preset that does not
// set that field.
std::vector<VehicleHandling> VehicleTuning::DefaultHandling() {
    VehicleHandling standard;
    VehicleHandling racing;
    racing.name = "Racing";
    racing.frontGrip = racing.rearGrip = 1.6f;
    racing.suspensionStiffness = 50;
    racing.suspensionDamping = 5;
    racing.suspensionRelaxation = 4;
    racing.rollInfluence = 0.05f;
    racing.maxSteerAngle = 30;
    racing.steeringSensitivity = 5;
    VehicleHandling drift;
    drift.name = "Drift";
    drift.frontGrip = 1.3f;
    drift.rearGrip = 0.9f;
    drift.handbrakeRearGrip = 0.3f;
    drift.maxSteerAngle = 45;
    drift.highSpeedSteerAngle = 20;
    drift.steeringSensitivity = 6;
    return {standard, racing, drift};
}

// False means that nothing was changed. True means that the file was parsed, even if Validate then
// had to replace some of its figures.
bool VehicleTuning::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::ReadAll(file);
    if (!text) {
        Log::Warning("Vehicle tuning \"" + file.string() + "\" cannot be read; the built-in values are used");
        return false;
    }
    std::string error;
    VehicleTuning read;
    if (!FromJsonText(*text, read, &error)) {
        Log::Warning("Vehicle tuning \"" + file.string() + "\" is not valid (" + error +
                     "); the built-in values are used");
        return false;
    }
    *this = std::move(read);
    // Runs after the move because it repairs this object in place.
    Validate();
    return true;
}

namespace {
// For figures where zero is not usable. A NaN already fails the comparison; isfinite is there to
// turn away infinity.
void keepPositive(float& value, float fallback, const char* name) {
    if (std::isfinite(value) && value > 0) return;
    Log::Warning(std::string("Vehicle tuning: ") + name + " must be above 0; using the default");
    value = fallback;
}
void keepShare(float& value, float fallback, const char* name) {
    if (std::isfinite(value) && value >= 0 && value <= 1) return;
    Log::Warning(std::string("Vehicle tuning: ") + name + " must be within 0 to 1; using the default");
    value = fallback;
}
// Zero passes here, so a file can switch off an effect such as air drag.
void keepAtLeastZero(float& value, float fallback, const char* name) {
    if (std::isfinite(value) && value >= 0) return;
    Log::Warning(std::string("Vehicle tuning: ") + name + " must not be below 0; using the default");
    value = fallback;
}
}  // namespace

// Each figure is checked alone and never against another, so two values that are fine singly but
// odd together pass. A figure added to the struct needs its own line here, or it is used as read.
void VehicleTuning::Validate() {
    const VehicleTuning d;
    keepShare(torqueShareAtIdle, d.torqueShareAtIdle, "torqueShareAtIdle");
    keepShare(torqueShareAtLimit, d.torqueShareAtLimit, "torqueShareAtLimit");
    keepPositive(rpmResponse, d.rpmResponse, "rpmResponse");
    keepAtLeastZero(engineStartDelay, d.engineStartDelay, "engineStartDelay");
    keepAtLeastZero(fuelPerRpm, d.fuelPerRpm, "fuelPerRpm");
    keepPositive(gearSpread, d.gearSpread, "gearSpread");
    // Only the lower end is checked: despite the name, a share above 1 is kept, and so is an
    // efficiency above 1 below.
    keepPositive(reverseSpeedShare, d.reverseSpeedShare, "reverseSpeedShare");
    keepPositive(drivetrainEfficiency, d.drivetrainEfficiency, "drivetrainEfficiency");
    keepAtLeastZero(gearShiftTime, d.gearShiftTime, "gearShiftTime");
    keepAtLeastZero(reverseBelowSpeed, d.reverseBelowSpeed, "reverseBelowSpeed");
    keepAtLeastZero(shiftCooldown, d.shiftCooldown, "shiftCooldown");
    keepAtLeastZero(handbrakeTorque, d.handbrakeTorque, "handbrakeTorque");
    keepAtLeastZero(rollingResistance, d.rollingResistance, "rollingResistance");
    keepAtLeastZero(airDrag, d.airDrag, "airDrag");
    keepAtLeastZero(turboTorqueGain, d.turboTorqueGain, "turboTorqueGain");
    keepPositive(turboSpoolRate, d.turboSpoolRate, "turboSpoolRate");
    keepAtLeastZero(nosTorqueGain, d.nosTorqueGain, "nosTorqueGain");
    // The dashboard's nitrous bar divides by this figure, so zero must not get through.
    keepPositive(nosCapacity, d.nosCapacity, "nosCapacity");
    keepAtLeastZero(nosUsePerSecond, d.nosUsePerSecond, "nosUsePerSecond");
    keepAtLeastZero(nosRefillPerSecond, d.nosRefillPerSecond, "nosRefillPerSecond");
    keepShare(absSlipLimit, d.absSlipLimit, "absSlipLimit");
    keepShare(absBrakeCut, d.absBrakeCut, "absBrakeCut");
    keepShare(tcsSlipLimit, d.tcsSlipLimit, "tcsSlipLimit");
    keepShare(tcsThrottleCut, d.tcsThrottleCut, "tcsThrottleCut");
    keepAtLeastZero(espYawTolerance, d.espYawTolerance, "espYawTolerance");
    keepShare(espThrottleCut, d.espThrottleCut, "espThrottleCut");
    keepShare(espBrakeShare, d.espBrakeShare, "espBrakeShare");
    keepAtLeastZero(espMinSpeed, d.espMinSpeed, "espMinSpeed");
    keepPositive(indicatorPeriod, d.indicatorPeriod, "indicatorPeriod");
    keepAtLeastZero(minimumCollisionImpulse, d.minimumCollisionImpulse, "minimumCollisionImpulse");
    // Any finite turn is accepted, zero and negative included, and a bad one is replaced without a
    // warning.
    if (!std::isfinite(steeringWheelTurn)) steeringWheelTurn = d.steeringWheelTurn;
    // Comes before the loop so that the built-in presets pass through the same checks.
    if (handling.empty()) {
        Log::Warning("Vehicle tuning: no handling presets; using the built-in ones");
        handling = DefaultHandling();
    }
    for (VehicleHandling& h : handling) {
        // The fallbacks come from a plain VehicleHandling and not from the built-in preset of the
        // same name: a "Racing" entry with a front grip of -1 gets the struct's default, not the
        // 1.6 of DefaultHandling.
        const VehicleHandling hd;
        keepPositive(h.frontGrip, hd.frontGrip, "frontGrip");
        keepPositive(h.rearGrip, hd.rearGrip, "rearGrip");
        keepShare(h.handbrakeRearGrip, hd.handbrakeRearGrip, "handbrakeRearGrip");
        keepPositive(h.suspensionStiffness, hd.suspensionStiffness, "suspensionStiffness");
        keepAtLeastZero(h.suspensionDamping, hd.suspensionDamping, "suspensionDamping");
        keepAtLeastZero(h.suspensionRelaxation, hd.suspensionRelaxation, "suspensionRelaxation");
        keepShare(h.rollInfluence, hd.rollInfluence, "rollInfluence");
        keepAtLeastZero(h.maxSteerAngle, hd.maxSteerAngle, "maxSteerAngle");
        // Not compared with maxSteerAngle, so a preset may steer further at high speed than at low
        // speed.
        keepAtLeastZero(h.highSpeedSteerAngle, hd.highSpeedSteerAngle, "highSpeedSteerAngle");
        keepPositive(h.highSpeed, hd.highSpeed, "highSpeed");
        keepPositive(h.steeringSensitivity, hd.steeringSensitivity, "steeringSensitivity");
    }
}
