// You can activate a card of this name only once per turn. Special Summon 1 Vendread card from
// your hand, Deck or Graveyard in face-down Defense Position, except the card of the named
// passcode, and reveal it; then Ritual Summon 1 Vendread Ritual Monster from your hand or
// Graveyard by Tributing that monster and any monsters you control whose total Levels equal or
// exceed its Level.
#include "families/vendread.h"

namespace c13386407 {

constexpr Passcode id = 13386407;
constexpr Passcode kExcluded = 29348048;
constexpr Location kPlaces = LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE;

static bool is_candidate(Card c, const Call& call) {
  return vendread::Is(c) && !c.IsCode(kExcluded) &&
         c.IsCanBeSpecialSummoned(call.e, call.tp, vendread::kFacedown);
}

static Group candidates(const Call& call) {
  return Duel::GetMatchingGroup(
      Own(call.tp, kPlaces).Where([call](Card c) { return is_candidate(c, call); }));
}

// The check reads of a card only whether it is the face-down material, besides where it lies,
// which the Tribute search tells apart by itself.
static Ritual::Options options(const Call& call) {
  Effect e = call.e;
  auto facedown = [e](Card c) { return static_cast<std::int64_t>(c == e.GetLabelObject<Card>()); };
  return {
      .lvtype = RITPROC_GREATER,
      .filter = [](Card c) { return vendread::Is(c) && c.IsRitualMonster(); },
      .location = LOCATION_HAND | LOCATION_GRAVE,
      .matfilter =
          [](Card c, const Call& call) {
            return (c.IsLocation(LOCATION_MZONE) && Duel::IsPlayerCanRelease(call.tp, c)) ||
                   is_candidate(c, call);
          },
      .extrafil =
          [](const Call& call) {
            return Duel::IsPlayerCanRelease(call.tp) ? candidates(call) : Group();
          },
      .forcedselection = Ritual::Reading(facedown,
                                         [](const Call& call, const Group& chosen, Card) {
                                           Card facedown = call.e.GetLabelObject<Card>();
                                           bool holds = facedown && chosen.IsContains(facedown);
                                           bool outside = chosen.IsExists([facedown](Card c) {
                                             return c != facedown && !c.IsLocation(LOCATION_MZONE);
                                           });
                                           // No card added takes a card from outside the field back
                                           // out of the group.
                                           return Verdict(holds && !outside, outside);
                                         }),
  };
}

// Whether the Ritual Summon could be made with this card as the face-down material.
static bool trial(const Call& call, Card candidate) {
  call.e.SetLabelObject(candidate);
  bool possible = Ritual::Target(options(call))(call.AsProbe());
  call.e.ClearLabelObject();
  return possible;
}

static Group tried(const Call& call) {
  return candidates(call).Match([call](Card c) { return trial(call, c); });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanSpecialSummonCount(call.tp, 2) && !tried(call).empty();
  }
  Ritual::Target(options(call))(call);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, call.tp, kPlaces));
  return true;
}

static void activate(const Call& call) {
  Card material = step::SelectOne(call.tp, HINTMSG_SPSUMMON, tried(call));
  if (!material || Duel::SpecialSummon(material, call.tp, vendread::kFacedown) == 0) return;
  Duel::ConfirmCards(call.Opponent(), material);
  Duel::BreakEffect();
  call.e.SetLabelObject(material);
  Ritual::Operation(options(call))(call);
  call.e.ClearLabelObject();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_RELEASE | CATEGORY_SET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kExcluded},
          .listed_series = {SET_VENDREAD}};
}

}  // namespace c13386407
