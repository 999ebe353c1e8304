#pragma once
// The town's skill tree panel: the points line, the experience bar, one slot per skill of the
// skill asset (in its save order, a few rows) and the information box with the unlock button.
// Starts hidden; the interface manager opens it with the skill key.

class AudioSource;
class SkillData;
class SkillPanel;
class Transform;

SkillPanel* BuildSkillPanel(Transform* canvas, const SkillData& skills, AudioSource* unlockSound);
