// Who controls a monster. Every change leaves an EFFECT_SET_CONTROL on it, and the latest one that
// applies decides, once; when none does, the monster goes back to its home controller. A change
// ends the ones that it overrides, so that their end moves nothing; an equip card's keeps applying.
#include "control.h"

#include <algorithm>

#include "choices.h"
#include "game.h"
#include "log.h"
#include "resets.h"
#include "trap_monsters.h"
#include "zones.h"

namespace engine {
namespace {

struct Shift {
  Card card;
  Place to;
};

ZoneOptions ForControl(Zones zones = ZONES_ALL) {
  return {.reason = LOCATION_REASON_CONTROL, .zones = zones};
}

// The zones of the other player that could take the monster once `leaving` has left them.
Zones ZonesAcross(Card card, Zones zones, const Group& leaving = {}) {
  Player taker = card->place.controler.Opponent();
  if (HoldsSpellZone(card) && !FreeZones(taker, LOCATION_SZONE, card, ForControl(), leaving))
    return 0;
  return FreeZones(taker, LOCATION_MZONE, card, ForControl(zones), leaving);
}

Shift Across(Card card, Zones zones) {
  Place place = card->place;
  place.controler = place.controler.Opponent();
  place.sequence = SequenceOf(AskZone(place.controler, card, zones));
  return {card, place};
}

// All at one time, so that a monster may take the zone that another leaves.
void HandOver(const std::vector<Shift>& shifts) {
  for (const Shift& shift : shifts) {
    Card card = shift.card;
    NoteWriteTo(card);
    if (!card->home_controler.IsReal()) card->home_controler = card->place.controler;
    NoteMonsterChange();
    Log(shift.to.controler, " takes control of ", card);
    Relocate(card, shift.to);
  }
  for (const Shift& shift : shifts) {
    for (Card material : shift.card->overlays) {
      NoteWriteTo(material);
      material->place.controler = shift.to.controler;
    }
    ForgetBattles(shift.card);
    ResetByEvent(shift.card, RESET_CONTROL);
  }
}

// Makes the card's present controller its rightful one, for good or until a phase. The next change
// of sides ends it.
void RecordControl(Card card, const Duel::ControlOptions& options) {
  Player player = card->place.controler;
  ResetFlags reset = RESET_EVENT | RESET_CONTROL |
                     (RESETS_STANDARD & ~(RESET_TOFIELD | RESET_TEMP_REMOVE | RESET_TURN_SET));
  if (options.until) {
    reset = reset | RESET_PHASE | options.until;
  } else {
    NoteWriteTo(card);
    card->home_controler = player;
    NoteMonsterChange();
  }
  Effect reason = game().actor.effect;
  Card source = reason ? reason.GetHandler() : Card();
  Attach(Effect::CreateEffect(source ? source : card)
             .SetType(EFFECT_TYPE_SINGLE)
             .SetCode(EFFECT_SET_CONTROL)
             .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_IGNORE_IMMUNE |
                          EFFECT_FLAG_SET_AVAILABLE)
             .SetOwnerPlayer(player)
             .SetValue(player)
             .SetReset(reset, options.count),
         card);
}

void AnnounceControlChange(const Cards& changed) {
  if (!changed.empty()) RefreshNegationAndGrants();
  RaiseAboutActor(changed, EVENT_CONTROL_CHANGED);
  FlushEvents();
  SetOperated(changed);
}

bool CanBeTaken(Card card) {
  return card.IsLocation(LOCATION_MZONE) && card.IsAbleToChangeControler() && !ResistsActor(card);
}

bool CanAllBeTakenFrom(const Group& cards, Player player) {
  return std::ranges::all_of(cards.cards(), [player](Card card) {
    return card->place.controler == player && CanBeTaken(card);
  });
}

bool FitsAcross(const Group& cards, const Group& leaving, Zones zones) {
  Player taker = cards.GetFirst()->place.controler.Opponent();
  return RoomIn(taker, LOCATION_MZONE, {}, ForControl(zones), leaving) >= cards.size() &&
         std::ranges::all_of(cards.cards(), [&](Card c) { return ZonesAcross(c, zones, leaving); });
}

void PlanAcross(const Group& cards, const Group& leaving, Zones zones, std::vector<Shift>& into) {
  Player taker = cards.GetFirst()->place.controler.Opponent();
  Zones free = FreeZones(taker, LOCATION_MZONE, {}, ForControl(zones), leaving);
  for (Card card : cards) {
    into.push_back(Across(card, free));
    free &= ~ZoneBit(LOCATION_MZONE, into.back().to.sequence);
  }
}

// Each group takes the other's place, if both fit.
bool Exchange(const Group& a, const Group& b, Zones zones) {
  if (!FitsAcross(a, b, zones) || !FitsAcross(b, a, zones)) return false;
  std::vector<Shift> shifts;
  PlanAcross(a, b, zones, shifts);
  PlanAcross(b, a, zones, shifts);
  HandOver(shifts);
  return true;
}

// An equip card's effect dates from when the card was equipped.
int Recency(Effect effect) {
  return effect->type & EFFECT_TYPE_EQUIP ? std::max(effect->id, effect->bearer->equipped_at)
                                          : effect->id;
}

Player RightfulControler(Card card) {
  Effects effects = EffectsOn(card, EFFECT_SET_CONTROL);
  if (effects.empty()) return card->home_controler;
  return ValueOf(*std::ranges::max_element(effects, {}, Recency), card).As<Player>();
}

std::vector<int> ControlEffectsUnlessImmune(Card card) {
  std::vector<int> ids;
  for (Effect effect : EffectsOnUnlessImmune(card, EFFECT_SET_CONTROL)) ids.push_back(effect->id);
  return ids;
}

// The latest control effect that applies decides once. A monster that it takes to a side where it
// is unaffected by that effect, so that what applies there would take it back, stays: until it
// moves, or a control effect on it begins, ends or turns on its condition.
void NoteWhetherHeld(Card card) {
  NoteWriteTo(card);
  card->control_hold.reset();
  if (RightfulControler(card) == card->place.controler) return;
  card->control_hold = CardState::ControlHold{card->place.controler, card->real_field_id,
                                              ControlEffectsUnlessImmune(card)};
}

bool IsHeld(Card card) {
  const auto& hold = card->control_hold;
  return hold && hold->side == card->place.controler && hold->field_id == card->real_field_id &&
         hold->effects == ControlEffectsUnlessImmune(card);
}

// The monsters that should go over to the other player and can. Without an effect that sets
// control, `settled` tells whether every monster is on its own side, so that none was asked about.
Cards DueToChangeSides(bool any_effect, bool& settled) {
  Cards due;
  settled = !any_effect;
  for (Player player : BOTH_PLAYERS) {
    for (Card card : game().players[player].monsters) {
      if (!card) continue;
      if (card->home_controler == player.Opponent()) settled = false;
      if (card->being_summoned) continue;
      Player rightful = any_effect ? RightfulControler(card) : card->home_controler;
      if (rightful == player.Opponent() && card.IsAbleToChangeControler() &&
          !(any_effect && IsHeld(card))) {
        due.push_back(card);
      }
    }
  }
  return due;
}

}  // namespace

bool EnforceControl() {
  AdjustState& state = game().adjust;
  const bool any_effect = !game().index[EFFECT_SET_CONTROL].empty();
  if (!any_effect && state.control_settled_at == state.monster_changes) return false;
  bool settled = false;
  Cards due = DueToChangeSides(any_effect, settled);
  if (settled) state.control_settled_at = state.monster_changes;
  if (due.empty()) return false;

  // One monster's departure may make room for another, so those without a zone try again.
  Cards changed;
  for (int pass = 0; pass < 2; ++pass) {
    std::erase_if(due, [&](Card card) {
      Zones zones = ZonesAcross(card, ZONES_ALL);
      if (!zones) return false;
      HandOver({Across(card, zones)});
      changed.push_back(card);
      return true;
    });
  }
  if (due.size() == 2 && due[0]->place.controler != due[1]->place.controler &&
      Exchange(due[0], due[1], ZONES_ALL)) {
    changed.insert(changed.end(), due.begin(), due.end());
    due.clear();
  }
  if (any_effect) std::ranges::for_each(changed, NoteWhetherHeld);
  AnnounceControlChange(changed);
  int destroyed = due.empty() ? 0 : Duel::Destroy(Group(due), REASON_RULE);
  return !changed.empty() || destroyed > 0;
}

}  // namespace engine

using namespace engine;

int Duel::GetControl(const Group& cards, Player player, const ControlOptions& options) {
  RequireMayAct("GetControl");
  Group wanted = cards.Filter([player](Card card) {
    return card->place.controler == player.Opponent() && CanBeTaken(card);
  });
  int room = RoomIn(player, LOCATION_MZONE, {}, ForControl(options.zones));
  if (room > 0 && room < wanted.size()) {
    Hint(HINT_SELECTMSG, player, HINTMSG_CONTROL);
    wanted = wanted.Select(player, room);
  }
  Cards taken;
  for (Card card : wanted) {
    Zones zones = ZonesAcross(card, options.zones);
    if (!zones) continue;
    HandOver({Across(card, zones)});
    RecordControl(card, options);
    taken.push_back(card);
  }
  AnnounceControlChange(taken);
  return static_cast<int>(taken.size());
}

bool Duel::SwapControl(const Group& a, const Group& b, const ControlOptions& options) {
  RequireMayAct("SwapControl");
  SetOperated({});
  if (a.empty() || a.size() != b.size()) return false;
  Player first = a.GetFirst()->place.controler;
  if (!CanAllBeTakenFrom(a, first) || !CanAllBeTakenFrom(b, first.Opponent())) return false;
  if (!Exchange(a, b, options.zones)) return false;
  Cards changed = (a + b).cards();
  for (Card card : changed) RecordControl(card, options);
  AnnounceControlChange(changed);
  return true;
}

// A card's own permission, wherever it lies: a monster in a Graveyard may be made another
// player's material. Taking control of it asks for the Monster Zone besides.
bool Card::IsAbleToChangeControler() const {
  return !FirstEffectOn(*this, EFFECT_CANNOT_CHANGE_CONTROL);
}

bool Card::IsControlerCanBeChanged() const { return IsControlerCanBeChanged(false); }

bool Card::IsControlerCanBeChanged(bool ignore_zone, Zones zones) const {
  return IsLocation(LOCATION_MZONE) && IsAbleToChangeControler() &&
         (ignore_zone || ZonesAcross(*this, zones));
}
