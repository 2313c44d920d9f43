// Declare an Attribute and target 1 face-up monster your opponent controls that is not that
// Attribute; it becomes that Attribute until the end of this turn, then you can shuffle 1 Plunder
// Patroll monster from your Graveyard into the Deck or Special Summon it. You can only use this
// effect of this card's name once per turn. During the End Phase, if you control no face-up Plunder
// Patroll monster: send this card to the Graveyard.
#include "families/plunder_patroll.h"

namespace c20426176 {

constexpr Passcode id = 20426176;

static bool chtg(const Call& call) {
  if (call.chkc) {
    return call.chkc->IsFaceup() && call.chkc->IsLocation(LOCATION_MZONE) &&
           call.chkc->IsControler(call.Opponent()) &&
           call.chkc->IsAttributeExcept(call.e.GetLabel<Attribute>());
  }
  Query faceup = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  if (call.IsProbe()) return Duel::IsExistingTarget(faceup);
  Effect e = call.e;
  Group candidates =
      Duel::GetMatchingGroup(faceup.Where([e](Card c) { return c.IsCanBeEffectTarget(e); }));
  Attribute attribute = Duel::AnnounceAnotherAttribute(candidates, call.tp);
  Group target = step::Select(call.tp, HINTMSG_FACEUP, candidates.Filter([attribute](Card c) {
    return c.IsAttributeExcept(attribute);
  }));
  Duel::SetTargetCard(target);
  call.e.SetLabel(attribute);
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_GRAVE));
  Duel::SetPossibleOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static void chop(const Call& call) {
  Attribute attribute = call.e.GetLabel<Attribute>();
  Card tc = step::FaceupTarget(call);
  if (!tc || !tc.IsAttributeExcept(attribute) || tc.IsImmuneToEffect(call.e)) return;
  step::Give(call.Handler(), tc, EFFECT_CHANGE_ATTRIBUTE, attribute, RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
  bool room = Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0;
  Filter summonable = step::Summonable(call);
  Query candidates =
      Own(call.tp, LOCATION_GRAVE).Where(aux::NecroValleyFilter([room, summonable](Card c) {
        return c.IsMonster() && plunder_patroll::Is(c) &&
               (c.IsAbleToDeck() || (room && summonable(c)));
      }));
  if (!Duel::IsExistingMatchingCard(candidates) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Card card = step::SelectOne(call.tp, aux::Stringid(id, 3), candidates);
  if (!card) return;
  int option = Duel::SelectEffect(call.tp, {{card.IsAbleToDeck(), aux::Stringid(id, 4)},
                                            {room && summonable(card), aux::Stringid(id, 5)}});
  if (option == 0) return;
  Duel::BreakEffect();
  if (option == 1) {
    Duel::HintSelection(card);
    Duel::SendtoDeck(card, SEQ_DECKSHUFFLE, REASON_EFFECT);
  } else {
    Duel::SpecialSummon(card, call.tp);
  }
}

static bool tgcon(const Call& call) { return !plunder_patroll::ControlsFaceupMonster(call.tp); }

static bool tgtg(const Call& call) {
  return call.IsProbe() || step::DeclareSelf(call, CATEGORY_TOGRAVE, PLAYER_0);
}

static void tgop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) Duel::SendtoGrave(c, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetTarget(chtg)
      .SetOperation(chop)
      .Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1)
      .SetCondition(tgcon)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PLUNDER_PATROLL}};
}

}  // namespace c20426176
