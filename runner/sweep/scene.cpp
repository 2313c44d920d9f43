/*
 * Fills the running duel with the cards on which a round starts, so that the effect in focus has a
 * good chance to come about. Build works in a fixed order: the subject first, then cards from the
 * wishes of the focus, cues that cause the events it answers, cards it names, and random cards for
 * the rest. Materials, counters and equips follow once the field is laid, and the Decks are
 * stacked last. Cards are made by Real or MadeUp, which pass them through Furnish; the returned
 * Scene lists the subject's copies and the cues.
 */
#include "scene.h"

#include <algorithm>
#include <map>

#include "laying.h"
#include "piles.h"
#include "plain_cards.h"
#include "stock_effects.h"

namespace runner {
namespace {

using engine::game;

// Where a card has to be for the event to happen to it.
Location PlacesBefore(EventCode event) {
  // The result is a mask, from which PlaceFor draws one place: for EVENT_SPSUMMON_SUCCESS the
  // hand, the Deck or the Graveyard.
  switch (event) {
    case EVENT_SUMMON_SUCCESS:
    case EVENT_MSET:
    case EVENT_SSET:
    case EVENT_DISCARD:
      return LOCATION_HAND;
    case EVENT_SPSUMMON_SUCCESS:
      return LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE;
    case EVENT_DRAW:
      return LOCATION_DECK;
    case EVENT_TO_HAND:
      return LOCATION_DECK | LOCATION_GRAVE | LOCATION_MZONE;
    case EVENT_TO_GRAVE:
    case EVENT_BE_MATERIAL:
      return LOCATION_ONFIELD | LOCATION_HAND | LOCATION_DECK | LOCATION_OVERLAY;
    case EVENT_REMOVE:
    case EVENT_TO_DECK:
    case EVENT_MOVE:
      return LOCATION_MZONE | LOCATION_HAND | LOCATION_GRAVE;
    case EVENT_DESTROYED:
    case EVENT_LEAVE_FIELD:
      return LOCATION_ONFIELD;
    default:
      return LOCATION_MZONE;
  }
}

// Whether a card that answers its own leaving of the field may ask how it lay there.
bool IsLeaving(EventCode event) {
  switch (event) {
    case EVENT_TO_GRAVE:
    case EVENT_REMOVE:
    case EVENT_TO_HAND:
    case EVENT_TO_DECK:
    case EVENT_DESTROYED:
    case EVENT_LEAVE_FIELD:
      return true;
    default:
      return false;
  }
}

class SceneBuilder {
 public:
  SceneBuilder(const Subject& subject, const ActivatedEffect* focus, Dice& dice)
      : subject_(subject), focus_(focus), dice_(dice), plain_(subject, dice) {}

  Scene Build() {
    ChooseCues();
    // Runs before other cards are laid: StackDecks relies on the first copy being the one made
    // here, and near_ is set here for the stock effects of later cards.
    LaySubject();
    if (focus_ && dice_.Percent(70)) GrantWishes();
    for (Player player : BOTH_PLAYERS) {
      for (int left = dice_.OneOf({0, 1, 2, 3}); left > 0; --left) LayCue(player);
    }
    LayNamedCards();
    for (Player player : BOTH_PLAYERS) Fill(player);
    // Waits until both sides are filled, since it chooses from the cards that filling adds to
    // owners_plain_.
    NameMaterials();
    for (Card card : engine::FieldCards()) Adorn(card);
    for (Player player : BOTH_PLAYERS) {
      if (dice_.Percent(40)) {
        game().players[player].life_points =
            dice_.OneOf({100, 1000, 2000, 3000, 4000, 6000, 12000});
      }
    }
    StackDecks();
    return scene_;
  }

 private:
  // ---- Making cards

  Card Furnish(Card card, const Deed* deed) {
    // A card with a script of its own keeps just that. Others get stock effects, and a permit for
    // each of the subject's counters so that Adorn can place them.
    if (card->module->initial_effect) return card;
    GiveStockEffects(card, deed, dice_, near_);
    for (CounterKind kind : subject_.counters) card.EnableCounterPermit(kind);
    return card;
  }

  const Deed* AnyDeed() {
    return dice_.Percent(60) ? &Deeds()[dice_.Below(std::ssize(Deeds()))] : nullptr;
  }

  Card Real(Player owner, Passcode code) {
    const Card card = game().NewCard(owner, code);
    // Catches every copy, also one that comes in through a wish, a relative or a named card, so
    // that Cast can watch its effects.
    if (code == subject_.printed.code) scene_.copies.push_back(card);
    return Furnish(card, AnyDeed());
  }

  Card MadeUp(Player owner, const PrintedData& printed, const Deed* deed) {
    const Card card = game().NewCard(owner, printed);
    if (dice_.Percent(30)) {
      // The card names the subject and whatever the subject names: with two named codes the list
      // has three, and a Fusion monster gets those three as its materials.
      card->module->listed_names = subject_.named;
      card->module->listed_names.push_back(subject_.printed.code);
      card->module->listed_series = subject_.archetypes;
      if (printed.type & TYPE_FUSION) card->module->material = card->module->listed_names;
      card->module->material_count = std::ssize(card->module->material);
    } else if ((printed.type & TYPE_FUSION) && dice_.Percent(50)) {
      unnamed_fusions_.push_back(card);
    }
    return Furnish(card, deed);
  }

  // A relative, a card of any family, a second copy of the last card, or a new made-up one.
  Card AnyCardFor(Player owner, Location place) {
    // The opponent gets a third, rounded down: 60 gives 20, 25 gives 8 and 5 gives 1.
    const int share = owner == kSubjectsOwner ? relatives_ : relatives_ / 3;
    Passcode code = 0;
    if (dice_.Percent(share)) {
      const auto& relatives = dice_.Percent(70) ? subject_.kin : subject_.family;
      if (!relatives.empty()) code = dice_.OneOf(relatives);
    } else if (dice_.Percent(2)) {
      code = dice_.OneOf(game().scripts.cards).code;
    }
    const PrintedData* real = game().database.Find(code);
    // A real card that cannot lie in this place gives way to a made-up one.
    if (real && CanLieIn(real->type, place)) return Real(owner, code);
    // A repeated card keeps its code, so the two count as copies of one card.
    if (!CanLieIn(last_plain_.type, place) || dice_.Percent(90)) last_plain_ = plain_.For(place);
    // Both players may play the same card.
    if (owner == kSubjectsOwner) {
      owners_plain_.push_back(last_plain_);
    } else if (!owners_plain_.empty() && dice_.Percent(15)) {
      const PrintedData& shared = dice_.OneOf(owners_plain_);
      if (CanLieIn(shared.type, place)) last_plain_ = shared;
    }
    return MadeUp(owner, last_plain_, AnyDeed());
  }

  // ---- The subject and what concerns it

  void ChooseCues() {
    std::vector<EventCode> events = subject_.events;
    // The card's own event comes about through what its other effects answer.
    const bool is_own_event = focus_ && IsOwnEvent(*focus_);
    if (focus_ && !is_own_event && dice_.Percent(85)) events = {focus_->event};
    // An effect that answers no event may still ask what happened earlier in the turn.
    const bool is_free =
        focus_ && (focus_->event == EVENT_NONE || focus_->event == EVENT_FREE_CHAIN);
    for (const Deed& deed : Deeds()) {
      // One event in common is enough. Pointers into the deed tables are kept, so the tables must
      // outlive the builder.
      if (is_free || std::ranges::find_first_of(deed.causes, events) != deed.causes.end()) {
        cue_deeds_.push_back(&deed);
      }
    }
    for (const Deed& deed : RuleDeeds()) {
      if (std::ranges::find_first_of(deed.causes, events) != deed.causes.end() &&
          dice_.Percent(30)) {
        cue_deeds_.push_back(&deed);
      }
    }
  }

  bool IsOwnEvent(const ActivatedEffect& effect) const {
    return effect.event == EVENT_CUSTOM + subject_.printed.code;
  }

  // The card's own event comes about through its other effects: the card lies where one of them
  // works, or where it has to be for that one's event.
  const ActivatedEffect* RaiserOfOwnEvent() {
    // Null when the focus has a range, as that already tells where the card should lie. With no
    // other effect to raise the event, PlaceForFocus falls back on the focus itself.
    if (!focus_ || focus_->range || !IsOwnEvent(*focus_)) return nullptr;
    std::vector<const ActivatedEffect*> others;
    for (const ActivatedEffect& effect : subject_.effects) {
      if (!IsOwnEvent(effect)) others.push_back(&effect);
    }
    return others.empty() ? nullptr : dice_.OneOf(others);
  }

  Location PlaceForFocus() {
    if (!focus_ || dice_.Percent(10)) return AnyPlace();
    const ActivatedEffect* raiser = RaiserOfOwnEvent();
    return PlaceFor(raiser ? *raiser : *focus_);
  }

  Location PlaceFor(const ActivatedEffect& effect) {
    const CardType type = subject_.printed.type;
    // Tested first, because such an effect works for the Xyz monster that has the card as
    // material.
    if (effect.type & EFFECT_TYPE_XMATERIAL) return LOCATION_OVERLAY;
    // A card that does something as it is drawn may be needed for what follows.
    if (std::ranges::count(subject_.events, EVENT_DRAW) && dice_.Percent(30)) return LOCATION_DECK;
    if (effect.type & EFFECT_TYPE_ACTIVATE) {
      // A Trap normally has to be Set before it can be activated, so it goes to the field. A
      // Quick-Play Spell starts in the hand in 30% of cases, and other Spells always do.
      const bool is_set = (type & TYPE_TRAP) || ((type & TYPE_QUICKPLAY) && dice_.Percent(70));
      return is_set ? LOCATION_SZONE : LOCATION_HAND;
    }
    if (!effect.range) return dice_.BitOf(PlacesBefore(effect.event));
    // Some effects ask how or when the card came to where they work.
    if (dice_.Percent(25)) return dice_.OneOf({LOCATION_HAND, LOCATION_MZONE});
    return dice_.BitOf(effect.range);
  }

  Location AnyPlace() {
    return dice_.OneOf({LOCATION_HAND, LOCATION_HAND, LOCATION_MZONE, LOCATION_MZONE,
                        LOCATION_GRAVE, LOCATION_DECK, LOCATION_REMOVED});
  }

  void LaySubject() {
    const Card card = Real(kSubjectsOwner, subject_.printed.code);
    const Location place = PlaceForFocus();
    // A monster can lie under another card, or among the Spells and Traps as an equip, only with a
    // host. To hold materials the host has to be an Xyz monster; to be equipped, an Effect Monster
    // will do.
    if (card.IsMonsterCard() && (place == LOCATION_OVERLAY || NeedsHost(card, place))) {
      const CardType kind = place == LOCATION_OVERLAY ? TYPE_XYZ | TYPE_EFFECT : TYPE_EFFECT;
      const PrintedData printed = plain_.Monster(kind);
      const Card host = MadeUp(kSubjectsOwner, printed, AnyDeed());
      LayWithHost(card, host, place, dice_);
    } else {
      const bool flips =
          focus_ && (focus_->event == EVENT_FLIP || focus_->event == EVENT_FLIP_SUMMON_SUCCESS);
      const bool leaves = focus_ && !focus_->range && IsLeaving(focus_->event);
      Lay(card, place, dice_, flips ? 90 : leaves ? 40 : 4);
    }
    // Read back from the card, since Lay may have chosen another place than the one asked for.
    near_ = card->place.location;
    for (int left = dice_.OneOf({0, 0, 1, 2, 3}); left > 0; --left) {
      // Drawn in a statement of its own: as arguments of one call, C++ would not fix whether Real
      // or AnyPlace uses the dice first, and one seed could give different boards.
      const Location elsewhere = AnyPlace();
      Lay(Real(kSubjectsOwner, subject_.printed.code), elsewhere, dice_);
    }
    if (dice_.Percent(50)) Lay(Real(kSubjectsOwner, subject_.printed.code), LOCATION_DECK, dice_);
    if (!subject_.equips.empty() && dice_.Percent(40)) {
      Lay(Real(kSubjectsOwner, dice_.OneOf(subject_.equips)), LOCATION_HAND, dice_);
    }
  }

  void GrantWishes() {
    for (const Wish& wish : focus_->wishes) {
      // New for each wish, so a code is shared with companions but not between wishes.
      std::map<Passcode, Passcode> renamed;
      if (!dice_.Percent(25)) Grant(wish, renamed);
    }
  }

  // A made-up card gets a new code, which its companions of the same code share.
  void Grant(Wish wish, std::map<Passcode, Passcode>& renamed) {
    const bool is_real = game().database.Find(wish.card.code);
    const Passcode printed_code = wish.card.code;
    for (int left = wish.count ? wish.count : dice_.OneOf({1, 2, 3, 5}); left > 0; --left) {
      if (!is_real) {
        const auto known = renamed.find(printed_code);
        wish.card.code = known != renamed.end() ? known->second : plain_.NewCode();
      }
      if (!wish.alternatives.empty()) wish.card.code = dice_.OneOf(wish.alternatives);
      const Card card =
          is_real ? Real(wish.side, wish.card.code) : MadeUp(wish.side, wish.card, AnyDeed());
      Lay(card, wish.place, dice_, 5);
    }
    // Each made-up card in the loop takes a new code unless the printed one was renamed before.
    // Without alternatives, two cards may get 1'000'000'010 and 1'000'000'011; the companions then
    // share the last. An earlier entry stays, as emplace does not overwrite.
    if (!is_real) renamed.emplace(printed_code, wish.card.code);
    for (const Wish& companion : wish.companions) Grant(companion, renamed);
  }

  void LayCue(Player player) {
    if (cue_deeds_.empty()) return;
    const Deed* deed = dice_.OneOf(cue_deeds_);
    CardType type = dice_.OneOf({TYPE_EFFECT, TYPE_SPELL, TYPE_SPELL | TYPE_QUICKPLAY, TYPE_TRAP});
    // Most Traps that answer a chain link are Counter Traps.
    if (type == TYPE_TRAP && deed->answers == EVENT_CHAINING && dice_.Percent(50)) {
      type |= TYPE_COUNTER;
    }
    const Card card =
        MadeUp(player, type == TYPE_EFFECT ? plain_.Monster(type) : plain_.SpellOrTrap(type), deed);
    // Only a Normal Spell is asked into the hand. Lay takes the other Spells and the Traps to the
    // nearest place where they can lie, and the chance of 0 keeps a monster face-up.
    Lay(card, type == TYPE_SPELL ? LOCATION_HAND : LOCATION_MZONE, dice_, 0);
    scene_.cues.push_back(card);
  }

  // Mostly the owner's, but some cards answer what the opponent does with a named card.
  void LayNamedCards() {
    for (Passcode code : subject_.named) {
      // Drawn once per code, so the copies laid here are all on one side. The places roll
      // separately, which gives 3 * 0.45 + 0.85 = 2.2 copies on average.
      const Player owner = dice_.Percent(80) ? kSubjectsOwner : kSubjectsOwner.Opponent();
      for (Location place : {LOCATION_MZONE, LOCATION_HAND, LOCATION_GRAVE, LOCATION_DECK}) {
        if (dice_.Percent(place == LOCATION_DECK ? 85 : 45)) Lay(Real(owner, code), place, dice_);
      }
    }
  }

  // ---- The rest of the board

  void Fill(Player player) {
    const bool is_owner = player == kSubjectsOwner;
    const auto fill = [&](Location place, std::initializer_list<int> counts) {
      for (int left = dice_.OneOf(counts); left > 0; --left) {
        Lay(AnyCardFor(player, place), place, dice_);
      }
    };
    fill(LOCATION_MZONE, {0, 0, 1, 1, 2, 2, 3, 3, 4, 5});
    fill(LOCATION_SZONE, {0, 0, 0, 1, 1, 2, 4});
    fill(LOCATION_HAND, {0, 1, 2, 3, 4, 6});
    fill(LOCATION_GRAVE, {0, 1, 3, 6, 10, is_owner ? 20 : 5});
    fill(LOCATION_REMOVED, {0, 0, 2, is_owner ? 8 : 3});
    fill(LOCATION_EXTRA, {is_owner ? 6 : 0, 0, 2, is_owner ? 12 : 4});
    fill(LOCATION_DECK, {is_owner ? 20 : 8, is_owner ? 30 : 12});
  }

  // A made-up Fusion monster that names no card may name as its materials monsters that the
  // subject's owner plays, once the board holds them.
  void NameMaterials() {
    for (Card fusion : unnamed_fusions_) {
      for (const PrintedData& plain : owners_plain_) {
        // Only Main Deck monsters qualify. A card that the owner plays twice is listed twice and
        // rolls twice, so its code can appear two times among the materials.
        if ((plain.type & TYPE_MONSTER) && !(plain.type & TYPE_EXTRA) && dice_.Percent(30)) {
          fusion->module->material.push_back(plain.code);
        }
      }
      fusion->module->material_count = std::ssize(fusion->module->material);
    }
  }

  // Xyz materials, counters and equip cards.
  void Adorn(Card card) {
    if (!card.IsFaceup()) return;
    const Player owner = card->owner;
    for (CounterKind kind : subject_.counters) {
      if (dice_.Percent(60)) card.AddCounter(kind, dice_.OneOf({1, 2, 3, 4, 6, 12}));
    }
    if (card->place.location != LOCATION_MZONE) return;
    if (card->printed.type & TYPE_XYZ) {
      for (int left = dice_.OneOf({0, 1, 2, 2, 3, 5}); left > 0; --left) {
        LayUnder(AnyCardFor(owner, LOCATION_OVERLAY), card);
      }
    }
    if (dice_.Percent(card->printed.code == subject_.printed.code ? 15 : 5)) {
      const PrintedData equip = plain_.SpellOrTrap(TYPE_SPELL | TYPE_EQUIP);
      // Even without a deed the stock Equip Spell changes ATK, by an amount taken from its code:
      // 1'000'000'013 ends in 3 and is not divisible by 3, so it adds 100 * (1 + 3) = 400.
      LayEquipped(MadeUp(owner, equip, nullptr), card, dice_);
    }
  }

  void StackDecks() {
    for (Player player : BOTH_PLAYERS) {
      engine::Cards& deck = engine::Pile(player, LOCATION_DECK);
      dice_.Shuffle(deck);
      // The first copy is the one laid for the focus. It moves to the last position only when it
      // lies in this Deck; otherwise the shuffled order stands.
      const auto copy = std::ranges::find(deck, scene_.copies.front());
      if (copy != deck.end()) std::iter_swap(copy, deck.end() - 1);
      // Shuffling and swapping only reorder the pile, so the cards' own positions have to be
      // brought in line afterwards.
      engine::Renumber(deck);
    }
  }

  const Subject& subject_;
  const ActivatedEffect* focus_;
  Dice& dice_;
  PlainCards plain_;
  // Rolled while the members are initialised, in the order of their declaration, so dice_ has to
  // stay above this and above plain_.
  const int relatives_ = dice_.OneOf({5, 25, 60});  // their share of the owner's cards
  PrintedData last_plain_;
  std::vector<PrintedData> owners_plain_;
  std::vector<Card> unnamed_fusions_;
  Location near_ = LOCATION_NONE;
  std::vector<const Deed*> cue_deeds_;
  Scene scene_;
};

}  // namespace

Scene LayOutScene(const Subject& subject, const ActivatedEffect* focus, Dice& dice) {
  return SceneBuilder(subject, focus, dice).Build();
}

}  // namespace runner
