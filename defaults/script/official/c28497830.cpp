// 1 or more Gold Pride monsters + the named base monster
// If this card is Fusion Summoned: you can equip face-up monsters your opponent controls to this
// card, up to the number of materials used for its summon. While you have fewer Life Points than
// your opponent, the activation and effect of this effect cannot be negated. Once per turn by
// name. In the End Phase of a turn in which you activated that effect: return this card to the
// Extra Deck, and Special Summon 1 of the named base monster from your Deck or Graveyard.
#include "families/gold_pride.h"

namespace c28497830 {

constexpr Passcode id = 28497830;
constexpr Passcode kBase = 92003832;

// A summon with materials, asked as it ends, and this card kept with its field id beside the label:
// one that has moved on before its trigger's link is made has forgotten its materials, so it is
// not offered the equip and leaves the turn's use to another copy.
static bool eqcon(const Call& call) {
  Card c = call.Handler();
  if (!c.IsFusionSummoned() || c.GetMaterialCount() == 0) return false;
  step::Keep(call.e, c, 1);
  return true;
}

static Query takeable(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsAbleToChangeControler();
  });
}

static bool eqtg(const Call& call) {
  if (call.IsProbe()) {
    return step::StillKept(call.e, 1) && Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           Duel::IsExistingMatchingCard(takeable(call));
  }
  Duel::SetOperationInfo(CATEGORY_EQUIP, CardsFrom(1, call.Opponent(), LOCATION_MZONE));
  gold_pride::RecordActivation(call.Handler(), id);
  return true;
}

static bool only_its_owner(Effect e, Card c) { return c == e.GetOwner(); }

static void eqop(const Call& call) {
  int free = Duel::GetLocationCount(call.tp, LOCATION_SZONE);
  Card c = step::FaceupSelf(call);
  if (free <= 0 || !c) return;
  int most = std::min(c.GetMaterialCount(), free);
  Group taken = step::Select(call.tp, HINTMSG_EQUIP, takeable(call), 1, most);
  if (taken.empty()) return;
  Duel::HintSelection(taken);
  for (Card tc : taken) {
    if (Duel::Equip(call.tp, tc, c, {.face_up = true})) {
      step::Give(c, tc, EFFECT_EQUIP_LIMIT, only_its_owner, RESET_EVENT | RESETS_STANDARD,
                 EFFECT_FLAG_OWNER_RELATE);
    }
  }
  Duel::EquipComplete();
}

// Neither the activation nor the effect of the equip can be negated while its player is behind.
static bool unstoppable(Effect, int link) {
  LinkInfo info = Duel::GetChainInfo(link);
  return info && info.triggering_effect.GetLabel() == id &&
         gold_pride::IsBehind(info.triggering_player);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixRep(c, material::OfArchetype(SET_GOLD_PRIDE), 1, 99, {kBase});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetLabel(id)
      .SetCondition(eqcon)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  gold_pride::AddEndPhaseReversion(c, id, kBase);

  aux::GlobalCheck(id, [c] {
    Effect guard =
        FieldEffect(c, EFFECT_CANNOT_INACTIVATE).SetValue(unstoppable).RegisterFor(PLAYER_0);
    guard.Clone().SetCode(EFFECT_CANNOT_DISEFFECT).RegisterFor(PLAYER_0);
  });
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kBase},
          .listed_series = {SET_GOLD_PRIDE}};
}

}  // namespace c28497830
