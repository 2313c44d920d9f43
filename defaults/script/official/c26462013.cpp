// 1 Primite monster + 1 or more Normal Monsters. Gains 1000 ATK for each Normal Monster used as its
// material. Negate the effects of monsters your opponent activates in the Monster Zone whose Level,
// Rank or Link Rating is at most the number of face-up Normal Monsters in your Monster Zone and
// Graveyard. If this card goes from the field to the Graveyard: you can Special Summon 1 Normal
// Monster from your Deck in Defense Position.
#include "card_script.h"

namespace c26462013 {

constexpr Passcode id = 26462013;

static void matcheck(Effect, Card c) {
  int normals = c.GetMaterial().Filter([](Card m) { return m.IsType(TYPE_NORMAL); }).size();
  c.UpdateAttack(1000 * normals, RESET_EVENT | (RESETS_STANDARD_DISABLE & ~RESET_TOFIELD));
}

static bool within(int value, int bound) { return value > 0 && value <= bound; }

static bool negcon(const Call& call) {
  Card c = call.Handler();
  if (!call.re.IsMonsterEffect() || c.IsStatus(STATUS_BATTLE_DESTROYED)) return false;
  int normals =
      Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([](Card m) {
        return m.IsFaceup() && m.IsType(TYPE_NORMAL);
      }));
  if (normals < 1) return false;
  CardSnapshot then = Duel::GetChainInfo(call.ev).triggering;
  if (then.controler != call.Opponent() || then.location != LOCATION_MZONE) return false;
  return within(then.level, normals) || within(then.rank, normals) ||
         within(call.re.GetHandler().GetLink(), normals);
}

static void negop(const Call& call) {
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::NegateEffect(call.ev);
}

static bool spcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static Query normals(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where([summonable = step::Summonable(call, {.position = POS_FACEUP_DEFENSE})](Card c) {
        return c.IsType(TYPE_NORMAL) && summonable(c);
      });
}

static bool sptg(const Call& call) { return step::FindToSummon(call, normals(call)); }

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_SPSUMMON, normals(call));
  if (card) Duel::SpecialSummon(card, call.tp, {.position = POS_FACEUP_DEFENSE});
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixRep(c, material::OfType(TYPE_NORMAL), 1, 99,
                        {material::OfArchetype(SET_PRIMITE)});
  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(matcheck).Register();

  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVING)
      .SetCondition(negcon)
      .SetOperation(negop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_PRIMITE},
          .material_setcode = {SET_PRIMITE}};
}

}  // namespace c26462013
