// If this card alone is banished by the effect of a Nordic Link monster: you can send 3 Nordic
// monsters whose Levels total exactly 10 to the Graveyard, 2 from your Deck and 1 face-up from
// your field, and if you do, Special Summon 1 Aesir monster from your Extra Deck. If an Aesir
// monster you controlled is sent to your Graveyard by your opponent: you can banish this card from
// your Graveyard; Special Summon 1 Aesir monster from your Extra Deck, except one with the name of
// a card in your Graveyard. You can use this effect of this card's name only once per duel.
#include "families/nordic.h"

namespace c27024795 {

constexpr Passcode id = 27024795;

static bool is_aesir_monster(Card c) { return c.IsMonster() && c.IsSetCard(SET_AESIR); }

static bool sgcon(const Call& call) {
  Card c = call.Handler();
  if (call.eg.size() != 1 || !call.eg.IsContains(c) || !(call.r & REASON_EFFECT) || !call.re) {
    return false;
  }
  return call.re.IsActiveType(TYPE_LINK) && nordic::Is(call.re.GetHandler());
}

static Group pool(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_DECK | LOCATION_MZONE).Where([](Card c) {
    return nordic::IsMonster(c) && (c.IsFaceup() || c.IsLocation(LOCATION_DECK)) &&
           c.GetLevel() >= 1;
  }));
}

static int from_deck(const Group& g) {
  return g.FilterCount([](Card c) { return c.IsLocation(LOCATION_DECK); });
}

// An Aesir monster of the Extra Deck that could take the place that the chosen cards leave.
static bool makes_room(Effect e, Player tp, const Group& chosen) {
  return Duel::IsExistingMatchingCard(Own(tp, LOCATION_EXTRA).Where([e, tp, chosen](Card m) {
    return is_aesir_monster(m) && m.IsCanBeSpecialSummoned(e, tp) &&
           Duel::GetLocationCountFromEx(tp, chosen, m, {.user = tp}) > 0;
  }));
}

static Pick triple(Effect e, Player tp) {
  return {.min = 3,
          .check =
              [e, tp](const Group& g) {
                return g.size() == 3 && from_deck(g) == 2 && g.GetSum(&Card::GetLevel) == 10 &&
                       makes_room(e, tp, g);
              },
          .viable =
              [](const Group& g) {
                return from_deck(g) <= 2 && g.size() - from_deck(g) <= 1 &&
                       g.GetSum(&Card::GetLevel) <= 10;
              },
          .hint = HINTMSG_TOGRAVE};
}

static bool sgtg(const Call& call) {
  if (call.IsProbe()) return aux::CanSelectGroup(pool(call.tp), triple(call.e, call.tp));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(3, PLAYER_0, LOCATION_DECK | LOCATION_MZONE));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void sgop(const Call& call) {
  Group chosen = aux::SelectUnselectGroup(call.tp, pool(call.tp), triple(call.e, call.tp));
  if (chosen.size() != 3 || Duel::SendtoGrave(chosen, REASON_EFFECT) != 3) return;
  Duel::BreakEffect();
  Card aesir =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON,
                      Own(call.tp, LOCATION_EXTRA).Where([e = call.e, tp = call.tp](Card m) {
                        return is_aesir_monster(m) && m.IsCanBeSpecialSummoned(e, tp);
                      }));
  if (aesir) Duel::SpecialSummon(aesir, call.tp);
}

static bool spcon(const Call& call) {
  if (call.rp != call.Opponent()) return false;
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsPreviousSetCard(SET_AESIR) && c.IsSetCard(SET_AESIR) && c.IsPreviousControler(tp);
  });
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([e = call.e, tp = call.tp, rp = call.rp](Card m) {
    return is_aesir_monster(m) && Duel::GetLocationCountFromEx(tp, {}, m, {.user = rp}) > 0 &&
           m.IsCanBeSpecialSummoned(e, tp) &&
           !Duel::IsExistingMatchingCard(
               Own(tp, LOCATION_GRAVE).Where([code = m.GetCode()](Card g) {
                 return g.IsCode(code);
               }));
  });
}

static bool sptg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, revived(call), PLAYER_0);
}

static void spop(const Call& call) {
  Card aesir = step::SelectOne(call.tp, HINTMSG_SPSUMMON, revived(call));
  if (aesir) Duel::SpecialSummon(aesir, call.tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_REMOVED, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(sgcon)
      .SetTarget(sgtg)
      .SetOperation(sgop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_DUEL)
      .SetCondition(spcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NORDIC, SET_AESIR}};
}

}  // namespace c27024795
