// 2 Level 4 Machines. If Special Summoned: change the opponent's Defense Position monsters to
// face-up Attack Position. Once per turn by name, if the opponent has a monster on the field or in
// the Graveyard: detach 1 material; send a Machine from the Deck or Extra Deck to the Graveyard,
// then this card may take the name of a Machine Xyz Monster there until the End Phase.
#include "card_script.h"

namespace c15778492 {

constexpr Passcode id = 15778492;

static Query defenders(Player tp) {
  return Opposing(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsDefensePos() && c.IsCanChangePosition();
  });
}

static bool postg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(defenders(call.tp));
  Group monsters = Duel::GetMatchingGroup(defenders(call.tp));
  Duel::SetOperationInfo(CATEGORY_POSITION,
                         {.cards = monsters, .count = monsters.size(), .param = POS_FACEUP_ATTACK});
  return true;
}

static void posop(const Call& call) {
  Duel::ChangePosition(Duel::GetMatchingGroup(defenders(call.tp)), POS_FACEUP_ATTACK);
}

static bool tgcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) > 0 ||
         Duel::IsExistingMatchingCard(Opposing(call.tp, LOCATION_GRAVE).Where(&Card::IsMonster));
}

static Query machines(Player tp) {
  return Own(tp, LOCATION_DECK | LOCATION_EXTRA).Where([](Card c) {
    return c.IsRace(RACE_MACHINE) && c.IsAbleToGrave();
  });
}

static bool tgtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOGRAVE, machines(call.tp), PLAYER_0);
}

static void restore_name(const Call& call) {
  call.e.GetLabelObject<Effect>().Reset();
  Duel::HintSelection(call.Handler());
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
}

static void tgop(const Call& call) {
  Card c = call.Handler();
  Passcode name = c.GetCode();
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, machines(call.tp));
  if (!sent || Duel::SendtoGrave(sent, REASON_EFFECT) == 0) return;
  if (!sent.IsLocation(LOCATION_GRAVE) || !step::FaceupSelf(call)) return;
  Query models = Own(call.tp, LOCATION_GRAVE).Where([name](Card model) {
    return model.IsRace(RACE_MACHINE) && model.IsType(TYPE_XYZ) && !model.IsCode(name);
  });
  if (!Duel::IsExistingMatchingCard(models)) return;
  if (!Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) return;
  Card model = step::SelectOne(call.tp, aux::Stringid(id, 3), models);
  Duel::HintSelection(model);
  Duel::BreakEffect();
  Effect renaming = step::Give(c, c, EFFECT_CHANGE_CODE, model.GetCode(), RESETS_STANDARD_PHASE_END,
                               EFFECT_FLAG_CANNOT_DISABLE);
  Watcher(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 4))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCountLimit(1)
      .SetLabelObject(renaming)
      .SetOperation(restore_name)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.filter = material::OfRace(RACE_MACHINE), .level = 4, .count = 2});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1, id)
      .SetCondition(tgcon)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15778492
