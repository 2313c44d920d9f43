// Blue-Eyes White Dragon + 1 Dragon monster. You can also Special Summon this card from your Extra
// Deck by Tributing 1 Blue-Eyes White Dragon you control that has a Fusion Monster card equipped.
// Unaffected by Trap effects. It can attack all monsters your opponent controls, once each. At the
// end of the Damage Step: you can target 1 Trap in your Graveyard; Set it (once per turn).
#include "families/blue_eyes.h"

namespace c11443677 {

constexpr Passcode id = 11443677;

static TributeOptions tribute(Player tp, Card monster) {
  auto hspfilter = [tp, monster](Card c) {
    return blue_eyes::IsWhiteDragon(c) &&
           c.GetEquipGroup().IsExists([](Card e) { return e.IsOriginalType(TYPE_FUSION); }) &&
           Duel::GetLocationCountFromEx(tp, c, monster, {.user = tp}) > 0;
  };
  return {.filter = hspfilter, .min = 1, .max = 1, .summoned = monster, .to = tp};
}

static bool hspcon(Effect, Card monster) {
  Player tp = monster.GetControler();
  return Duel::CheckReleaseGroup(tp, tribute(tp, monster));
}

static bool hsptg(const Call& call) {
  TributeOptions options = tribute(call.tp, call.c);
  options.cancelable = true;
  Group picked = Duel::SelectReleaseGroup(call.tp, options);
  if (picked.empty()) return false;
  call.e.SetLabelObject(picked);
  return true;
}

static void hspop(const Call& call) {
  if (!call.e.HasLabelObject()) return;
  Group picked = call.e.GetLabelObject<Group>();
  call.e.ClearLabelObject();
  Duel::Release(picked, REASON_COST | REASON_MATERIAL);
}

static Query traps(Player tp) {
  return Own(tp, LOCATION_GRAVE).Where([](Card c) { return c.IsTrap() && c.IsSSetable(); });
}

static bool settg(const Call& call) {
  if (call.chkc) return call.chkc->IsLocation(LOCATION_GRAVE) && traps(call.tp).Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           step::CanTarget(call, traps(call.tp)) && !call.Handler().HasFlagEffect(id);
  }
  call.Handler().RegisterFlagEffect(
      id, RESETS_STANDARD_PHASE_END & ~(RESET_TOGRAVE | RESET_REMOVE | RESET_LEAVE));
  Group target = step::Target(call.tp, HINTMSG_SET, traps(call.tp));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(target));
  return true;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {CARD_BLUEEYES_W_DRAGON, material::OfRace(RACE_DRAGON)});

  SummonProcedure(c, LOCATION_EXTRA)
      .SetCondition(hspcon)
      .SetTarget(hsptg)
      .SetOperation(hspop)
      .Register();

  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetValue([](Effect, Effect applying) { return applying.IsTrapEffect(); })
      .Register();

  SingleEffect(c, EFFECT_ATTACK_ALL).SetValue(1).Register();

  OptionalTrigger(c, EVENT_DAMAGE_STEP_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(settg)
      .SetOperation(step::SSetTarget)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_BLUEEYES_W_DRAGON}};
}

}  // namespace c11443677
