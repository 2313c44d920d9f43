// Cannot be Special Summoned except from your hand while you control the face-up card that it
// names. Once per turn: target 1 or 2 Zombie monsters you control and declare a Level from 5 to
// 8; they become that Level until the end of this turn. You cannot Special Summon monsters, except
// Zombies, for the rest of this turn.
#include "card_script.h"

namespace c22657402 {

constexpr Passcode id = 22657402;
constexpr Passcode kNamed = 96163807;

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(kNamed);
  }));
}

static bool filter(Card c) { return c.IsFaceup() && c.HasLevel() && c.IsRace(RACE_ZOMBIE); }

static bool target(const Call& call) {
  if (call.chkc) {
    return call.chkc->IsLocation(LOCATION_MZONE) && call.chkc->IsControler(call.tp) &&
           filter(call.chkc);
  }
  Query zombies = Own(call.tp, LOCATION_MZONE).Where(filter);
  if (call.IsProbe()) return step::CanTarget(call, zombies);
  Group targets = step::Target(call.tp, HINTMSG_FACEUP, zombies, 1, 2);
  int first = targets[0].GetLevel();
  int second = targets.size() > 1 ? targets[1].GetLevel() : 0;
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_LVRANK);
  Duel::SetTargetParam(Duel::AnnounceLevel(call.tp, 5, 8, {first, second}));
  return true;
}

static bool lvfilter(Card c, Effect e) { return c.IsFaceup() && c.IsRelateToEffect(e); }

static bool splimit(Effect, Card c) { return c.GetRace() != RACE_ZOMBIE; }

static void operation(const Call& call) {
  LinkInfo info = Duel::GetChainInfo();
  for (Card card : info.target_cards) {
    if (!lvfilter(card, call.e)) continue;
    step::Give(call.Handler(), card, EFFECT_CHANGE_LEVEL, info.target_param,
               RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
  }
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget(splimit);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 2));
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  FreeProcedure(c, LOCATION_HAND, spcon).Register();

  Ignition(c, LOCATION_MZONE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kNamed}}; }

}  // namespace c22657402
