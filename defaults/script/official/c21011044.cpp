// During the Main Phase: you can Fusion Summon 1 Shaddoll Fusion Monster from your Extra Deck, by
// banishing its materials from your field or Graveyard. It cannot attack directly. Then you can
// send 1 face-up monster your opponent controls that shares an Attribute with it to the Graveyard.
// You can use this effect of this card's name only once per turn.
#include "families/shaddoll.h"

namespace c21011044 {

constexpr Passcode id = 21011044;

static Group graveyard_materials(const Call& call) {
  if (Duel::IsPlayerAffectedByEffect(call.tp, CARD_SPIRIT_ELIMINATION)) return {};
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_GRAVE).Where(Fusion::IsMonsterFilter(&Card::IsAbleToRemove)));
}

static void declare(const Call& call) {
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.tp, LOCATION_MZONE | LOCATION_GRAVE));
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.Opponent(), LOCATION_MZONE));
}

static void summoned(const Call& call, Card fusion) {
  SingleEffect(call.Handler(), EFFECT_CANNOT_DIRECT_ATTACK)
      .SetDescription(aux::SystemString(3207))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(fusion);
  Attribute shared = fusion.GetAttribute();
  Query sent = Opposing(call.tp, LOCATION_MZONE).Where([shared](Card m) {
    return m.IsFaceup() && m.IsAttribute(shared) && m.IsAbleToGrave();
  });
  if (!Duel::IsExistingMatchingCard(sent) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  Card m = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sent);
  if (!m) return;
  Duel::HintSelection(m);
  Duel::BreakEffect();
  Duel::SendtoGrave(m, REASON_EFFECT);
}

static bool mainphase(const Call&) { return Duel::IsMainPhase(); }

static void initial_effect(Card c) {
  Activation(c).Register();

  Fusion::CreateSummonEff(c, {.fusfilter = shaddoll::Is,
                              .matfilter = Fusion::OnFieldMat(&Card::IsAbleToRemove),
                              .extrafil = graveyard_materials,
                              .extraop = Fusion::BanishMaterial,
                              .extratg = declare,
                              .on_summoned = summoned})
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_FUSION_SUMMON | CATEGORY_TOGRAVE)
      .SetType(EFFECT_TYPE_QUICK_O)
      .SetRange(LOCATION_SZONE)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, id)
      .SetCondition(mainphase)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SHADDOLL}};
}

}  // namespace c21011044
