// The costly questions about one board: the legal moves, and whether materials can be found.
#include <benchmark/benchmark.h>

#include "activation_rules.h"
#include "callbacks.h"
#include "card_database.h"
#include "card_script.h"
#include "chain.h"
#include "chain_links.h"
#include "dice.h"
#include "events.h"
#include "game.h"
#include "invariants.h"
#include "offers.h"
#include "piles.h"
#include "sweep/laying.h"
#include "sweep/stock_effects.h"

namespace {

// Takes the first option offered, and stops as soon as it may.
class FirstChoice : public engine::Chooser {
 public:
  std::vector<int> Choose(const engine::Question& question) override {
    if (question.min == 0) return {};
    return {0};
  }
};

// Both players have a full field, a hand of 6, 30 cards in the Graveyard and 15 in the Extra Deck.
class CrowdedBoard {
 public:
  CrowdedBoard() {
    engine::StartInMainPhase(PLAYER_0, 3);
    for (Player player : BOTH_PLAYERS) {
      for (int i = 0; i < 5; ++i) {
        Add(player, LOCATION_MZONE, Monster(i < 2 ? TYPE_TUNER : TYPE_NONE, 2 + i / 2));
        Add(player, LOCATION_SZONE, {.type = TYPE_TRAP});
      }
      for (int i = 0; i < 3; ++i) {
        Add(player, LOCATION_HAND, Monster(TYPE_NONE, 4 + 2 * i));
        Add(player, LOCATION_HAND, {.type = TYPE_SPELL});
      }
      for (int i = 0; i < 30; ++i) {
        Add(player, LOCATION_GRAVE, Monster(i % 5 ? TYPE_NONE : TYPE_TUNER, 2 + i % 4 * 2));
        Add(player, LOCATION_DECK, Monster(TYPE_NONE, 4));
      }
      for (int i = 1; i <= 5; ++i) {
        Add(player, LOCATION_EXTRA, Monster(TYPE_SYNCHRO, 2 + 2 * i));
        Add(player, LOCATION_EXTRA, Monster(TYPE_XYZ, 1 + i));
        Add(player, LOCATION_EXTRA, Monster(TYPE_LINK, i));
      }
    }
  }

  Card AddToExtraDeck(CardType kind, int level) {
    const Card card = duel_.NewCard(PLAYER_0, Monster(kind, level));
    runner::Lay(card, LOCATION_EXTRA, dice_);
    return card;
  }

 private:
  static PrintedData Monster(CardType kind, int level) {
    return {.type = TYPE_MONSTER | TYPE_EFFECT | kind,
            .attribute = ATTRIBUTE_DARK,
            .race = RACE_FIEND,
            .level = level,
            .attack = 1500};
  }

  void Add(Player owner, Location place, PrintedData printed) {
    printed.code = ++last_code_;
    const Card card = duel_.NewCard(owner, printed);
    const runner::Deed& deed = runner::Deeds()[last_code_ % runner::Deeds().size()];
    runner::GiveStockEffects(card, &deed, dice_, LOCATION_NONE);
    runner::Lay(card, place, dice_, 0);
  }

  Passcode last_code_ = 0;
  runner::Dice dice_{1, 0};
  FirstChoice players_;
  engine::Observer nobody_;
  engine::CardDatabase no_data_;
  engine::Game duel_{{}, no_data_, StandardScripts(), players_, nobody_};
};

Group FieldAndGraveyard() { return Duel::GetFieldGroup(PLAYER_0, LOCATION_MZONE | LOCATION_GRAVE); }

void LegalMoves(benchmark::State& state) {
  CrowdedBoard board;
  for (auto _ : state) benchmark::DoNotOptimize(engine::LegalCommands());
  state.counters["moves"] = static_cast<double>(engine::LegalCommands().size());
}
BENCHMARK(LegalMoves)->Unit(benchmark::kMicrosecond);

// What a chain window offers each player: the turn player anything, the other what is fast.
void ChainWindowOffers(benchmark::State& state) {
  CrowdedBoard board;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::OffersTo(PLAYER_0, engine::Opening::Anything));
    benchmark::DoNotOptimize(engine::OffersTo(PLAYER_1, engine::Opening::Fast));
  }
}
BENCHMARK(ChainWindowOffers)->Unit(benchmark::kMicrosecond);

// The same after each move of a card from the hand into the Deck and back, as a return and a draw
// make them: what the offers pass over follows every move.
void OffersAfterMoves(benchmark::State& state) {
  CrowdedBoard board;
  const Group hand = Duel::GetFieldGroup(PLAYER_0, LOCATION_HAND, LOCATION_NONE);
  const Card spell = hand.Filter([](Card card) { return card.IsType(TYPE_SPELL); }).GetFirst();
  for (auto _ : state) {
    for (Location location : {LOCATION_DECK, LOCATION_HAND}) {
      engine::Put(spell, {PLAYER_0, location, 99, POS_FACEDOWN_DEFENSE});
      benchmark::DoNotOptimize(engine::OffersTo(PLAYER_0, engine::Opening::Anything));
    }
  }
}
BENCHMARK(OffersAfterMoves)->Unit(benchmark::kMicrosecond);

// A Standby Phase in which nobody does anything: its own effects are looked for, and each player is
// offered what answers the phase or is fast enough.
void PhaseWindows(benchmark::State& state) {
  CrowdedBoard board;
  engine::game().turn.phase = PHASE_STANDBY;
  for (auto _ : state) engine::OpenPhaseWindow(PHASE_STANDBY);
}
BENCHMARK(PhaseWindows)->Unit(benchmark::kMicrosecond);

// The monsters on the field are Special Summoned all at once: each is told of its own summon and
// the field of all of them, and the continuous effects and triggers that listen are looked for.
void EventAnswers(benchmark::State& state) {
  CrowdedBoard board;
  const Group monsters = Duel::GetFieldGroup(PLAYER_0, LOCATION_MZONE, LOCATION_MZONE);
  for (auto _ : state) {
    engine::RaiseAbout(monsters.cards(), EVENT_SPSUMMON_SUCCESS);
    engine::FlushEvents();
    for (const engine::Trigger& noted : std::exchange(engine::game().events.triggers, {})) {
      engine::EndRelation(noted.effect.GetHandler(), noted.chain_id);
    }
  }
}
BENCHMARK(EventAnswers)->Unit(benchmark::kMicrosecond);

// What the rules apply between actions when nothing follows from the board: negation, equips,
// control, uniqueness, forced positions and the winning conditions, each found with nothing to do.
void Upkeep(benchmark::State& state) {
  CrowdedBoard board;
  for (auto _ : state) engine::Adjust();
}
BENCHMARK(Upkeep)->Unit(benchmark::kMicrosecond);

// The same with a monster of each player negated until it leaves, as a resolved effect leaves it:
// the negation is still listed, and found at rest.
void NegatedUpkeep(benchmark::State& state) {
  CrowdedBoard board;
  for (Player player : BOTH_PLAYERS) {
    Card monster = Duel::GetFieldGroup(player, LOCATION_MZONE).GetFirst();
    monster.NegateEffects(monster);
  }
  engine::Adjust();
  for (auto _ : state) engine::Adjust();
}
BENCHMARK(NegatedUpkeep)->Unit(benchmark::kMicrosecond);

// The checks that the runner makes of the whole duel after every command.
void InvariantChecks(benchmark::State& state) {
  CrowdedBoard board;
  for (auto _ : state) benchmark::DoNotOptimize(runner::BrokenInvariant());
}
BENCHMARK(InvariantChecks)->Unit(benchmark::kMicrosecond);

constexpr Location kInPlay = LOCATION_ONFIELD | LOCATION_HAND | LOCATION_GRAVE;

// What the rules ask of cards most often: the type, Level and ATK of every card on the field, in
// the hands and in the Graveyards, each through the effects that may change it, and whether an
// effect of a code applies to it.
void EffectLookup(benchmark::State& state) {
  CrowdedBoard board;
  const Group cards = Duel::GetFieldGroup(PLAYER_0, kInPlay, kInPlay);
  for (auto _ : state) {
    for (Card card : cards) {
      benchmark::DoNotOptimize(card.GetType());
      benchmark::DoNotOptimize(card.GetLevel());
      benchmark::DoNotOptimize(card.GetAttack());
      benchmark::DoNotOptimize(card.IsHasEffect(EFFECT_CANNOT_TRIGGER));
    }
  }
}
BENCHMARK(EffectLookup)->Unit(benchmark::kMicrosecond);

// Cards as scripts look for them: a query of places narrowed by a few filters, made afresh each
// time, asked whether there are targets and for every card that matches.
void NarrowedQueries(benchmark::State& state) {
  CrowdedBoard board;
  for (auto _ : state) {
    const Query monsters = Places(PLAYER_0, kInPlay, kInPlay)
                               .Where(&Card::IsMonster)
                               .Where([](Card card) { return card.GetLevel() >= 4; })
                               .Where(&Card::IsFaceup);
    benchmark::DoNotOptimize(Duel::IsExistingTarget(monsters, 3));
    benchmark::DoNotOptimize(Duel::GetMatchingGroup(monsters));
  }
}
BENCHMARK(NarrowedQueries)->Unit(benchmark::kMicrosecond);

// Groups as the engine makes and drops them: a group of one card, a clone with another assigned
// over it, and a group of a list of cards, each dropped again.
void GroupLifetimes(benchmark::State& state) {
  CrowdedBoard board;
  const Group field = FieldAndGraveyard();
  const std::vector<Card> cards(field.cards().begin(), field.cards().begin() + 4);
  for (auto _ : state) {
    const Group one(field.GetFirst());
    Group copy = field.Clone();
    copy = one;
    const Group listed(cards);
    benchmark::DoNotOptimize(copy.size() + listed.size());
  }
}
BENCHMARK(GroupLifetimes)->Unit(benchmark::kNanosecond);

// Cards of both Decks shown: the top three of each, and then the whole of one of them.
void ShownCards(benchmark::State& state) {
  CrowdedBoard board;
  const Group tops = Duel::GetDecktopGroup(PLAYER_0, 3) + Duel::GetDecktopGroup(PLAYER_1, 3);
  const Group deck = Duel::GetFieldGroup(PLAYER_0, LOCATION_DECK, LOCATION_NONE);
  for (auto _ : state) {
    Duel::ConfirmCards(PLAYER_1, tops);
    Duel::ConfirmCards(PLAYER_1, deck);
  }
}
BENCHMARK(ShownCards)->Unit(benchmark::kMicrosecond);

// Whether each effect on the field, in the hands and in the Graveyards that could be activated in
// an open window can be now: its condition, cost and target asked as probes.
void ActivationChecks(benchmark::State& state) {
  CrowdedBoard board;
  constexpr EffectType kOpen = EFFECT_TYPE_IGNITION | EFFECT_TYPE_ACTIVATE | EFFECT_TYPE_QUICK_O;
  std::vector<std::pair<Effect, Player>> effects;
  for (Card card : Duel::GetFieldGroup(PLAYER_0, kInPlay, kInPlay)) {
    for (Effect effect : card->effects) {
      bool open = (effect->type & EFFECT_TYPE_IGNITION) || effect->code == EVENT_FREE_CHAIN;
      if ((effect->type & kOpen) && open) effects.emplace_back(effect, card.GetControler());
    }
  }
  const Duel::Event& free_chain = engine::game().events.free_chain;
  for (auto _ : state) {
    for (const auto& [effect, player] : effects) {
      benchmark::DoNotOptimize(engine::CanBeActivated(effect, player, free_chain));
    }
  }
  state.counters["effects"] = static_cast<double>(effects.size());
}
BENCHMARK(ActivationChecks)->Unit(benchmark::kMicrosecond);

bool ItsCardIsFaceUp(const Call& call) { return call.Handler().IsFaceup(); }

// One callback asked as a probe with the call made for it, as conditions, costs and targets are
// asked by the thousand: a plain function (0) or a function object that holds a value (1).
void CallbackCalls(benchmark::State& state) {
  CrowdedBoard board;
  const Effect effect = Effect::CreateEffect(Duel::GetFieldCard(PLAYER_0, LOCATION_MZONE, 0));
  const bool wanted = true;
  const Callback asked =
      state.range() == 0
          ? Callback(ItsCardIsFaceUp)
          : Callback([wanted](const Call& call) { return call.Handler().IsFaceup() == wanted; });
  const Duel::Event& free_chain = engine::game().events.free_chain;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      Call call = engine::CallFor(effect, PLAYER_0, free_chain);
      call.chk = 0;
      benchmark::DoNotOptimize(engine::Passes(asked, call));
    }
  }
}
BENCHMARK(CallbackCalls)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A probe's look for a target that is not there: each card on the field and in the Graveyards is
// asked the query's filter and whether the acting effect may target it.
void TargetSearch(benchmark::State& state) {
  CrowdedBoard board;
  const Card trap = Duel::GetFieldCard(PLAYER_0, LOCATION_SZONE, 0);
  const engine::Acting acting(Effect::CreateEffect(trap), PLAYER_0);
  const Query cards = Both(kInPlay & ~LOCATION_HAND).Where(&Card::IsMonster);
  for (auto _ : state) benchmark::DoNotOptimize(Duel::IsExistingTarget(cards, 1000));
}
BENCHMARK(TargetSearch)->Unit(benchmark::kMicrosecond);

// A cost of a Tribute that nothing can pay: each monster on the field is asked whether it may be
// Tributed and whether it passes the filter, which none does.
void TributeCheck(benchmark::State& state) {
  CrowdedBoard board;
  const TributeOptions options = {.filter = [](Card card) { return card.IsLevel(12); }};
  for (auto _ : state) benchmark::DoNotOptimize(Duel::CheckReleaseGroupCost(PLAYER_0, options));
}
BENCHMARK(TributeCheck)->Unit(benchmark::kMicrosecond);

// The room that probes ask about: in the Monster Zones and the Spell & Trap Zones, and for a
// monster of the Extra Deck, with and without a monster that would leave.
void ZoneCounts(benchmark::State& state) {
  CrowdedBoard board;
  const Group leaving = Duel::GetFieldCard(PLAYER_0, LOCATION_MZONE, 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Duel::GetLocationCount(PLAYER_0, LOCATION_MZONE));
    benchmark::DoNotOptimize(Duel::GetLocationCount(PLAYER_1, LOCATION_SZONE));
    benchmark::DoNotOptimize(Duel::GetMZoneCount(PLAYER_0, leaving));
    benchmark::DoNotOptimize(Duel::GetLocationCountFromEx(PLAYER_0));
    benchmark::DoNotOptimize(Duel::GetLocationCountFromEx(PLAYER_0, leaving));
  }
}
BENCHMARK(ZoneCounts)->Unit(benchmark::kMicrosecond);

// The argument is the monster's Level: 12 can be made and 1 cannot; 11 only with one of the field's
// two odd Levels.
void SynchroMaterials(benchmark::State& state) {
  CrowdedBoard board;
  const Card synchro = board.AddToExtraDeck(TYPE_SYNCHRO, static_cast<int>(state.range()));
  Synchro::AddProcedure(synchro);
  const MaterialOptions options = {.pool = FieldAndGraveyard()};
  for (auto _ : state) benchmark::DoNotOptimize(synchro.IsSynchroSummonable(options));
  state.counters["found"] = synchro.IsSynchroSummonable(options);
}
BENCHMARK(SynchroMaterials)->Arg(12)->Arg(11)->Arg(1)->Unit(benchmark::kMicrosecond);

// The legal moves with the player's monsters on the field, four monsters in the hand with no leave
// to be material and the Extra Deck monsters that `add_procedures` makes.
template <class AddProcedures>
void ListingWith(benchmark::State& state, const std::vector<std::pair<CardType, int>>& field,
                 AddProcedures add_procedures) {
  FirstChoice players;
  engine::Observer nobody;
  engine::CardDatabase no_data;
  engine::Game duel({}, no_data, StandardScripts(), players, nobody);
  runner::Dice dice{1, 0};
  engine::StartInMainPhase(PLAYER_0, 3);
  Passcode code = 0;
  const auto add = [&](Location place, CardType kind, int level) {
    const Card card = duel.NewCard(PLAYER_0, {.code = ++code,
                                              .type = TYPE_MONSTER | TYPE_EFFECT | kind,
                                              .attribute = ATTRIBUTE_DARK,
                                              .race = RACE_FIEND,
                                              .level = level,
                                              .attack = 1500});
    runner::Lay(card, place, dice, 0);
    return card;
  };
  for (const auto& [kind, level] : field) add(LOCATION_MZONE, kind, level);
  for (int i = 0; i < 4; ++i) add(LOCATION_HAND, TYPE_NONE, 4);
  add_procedures(add);
  for (auto _ : state) benchmark::DoNotOptimize(engine::LegalCommands());
  state.counters["moves"] = static_cast<double>(engine::LegalCommands().size());
}

// Six Synchro monsters of different Levels in the Extra Deck, each of which finds that it cannot be
// made from the player's three monsters.
void SynchroListing(benchmark::State& state, const std::vector<std::pair<CardType, int>>& field) {
  ListingWith(state, field, [](const auto& add) {
    for (int level = 5; level <= 10; ++level) {
      Synchro::AddProcedure(add(LOCATION_EXTRA, TYPE_SYNCHRO, level));
    }
  });
}

// The three monsters hold no Tuner.
void SynchroWithoutTuner(benchmark::State& state) {
  SynchroListing(state, {{TYPE_NONE, 2}, {TYPE_NONE, 3}, {TYPE_NONE, 4}});
}
BENCHMARK(SynchroWithoutTuner)->Unit(benchmark::kMicrosecond);

// One of them is a Tuner, but their Levels add up to none of the Synchro monsters' Levels.
void SynchroOutOfReach(benchmark::State& state) {
  SynchroListing(state, {{TYPE_TUNER, 1}, {TYPE_NONE, 1}, {TYPE_NONE, 2}});
}
BENCHMARK(SynchroOutOfReach)->Unit(benchmark::kMicrosecond);

// Three Xyz monsters of Ranks 2 to 4 and three Link monsters of ratings 1 to 3 in the Extra Deck,
// beside four monsters of Levels 2, 3, 3 and 4: the one of Rank 3 and every Link monster can be
// made.
void XyzAndLinkListing(benchmark::State& state) {
  const std::vector<std::pair<CardType, int>> field = {
      {TYPE_NONE, 2}, {TYPE_NONE, 3}, {TYPE_NONE, 3}, {TYPE_TUNER, 4}};
  ListingWith(state, field, [](const auto& add) {
    for (int rank = 2; rank <= 4; ++rank) {
      Xyz::AddProcedure(add(LOCATION_EXTRA, TYPE_XYZ, rank), {.level = rank, .count = 2});
    }
    for (int rating = 1; rating <= 3; ++rating) {
      Link::AddProcedure(add(LOCATION_EXTRA, TYPE_LINK, rating), {.min = rating == 1 ? 1 : 2});
    }
  });
}
BENCHMARK(XyzAndLinkListing)->Unit(benchmark::kMicrosecond);

// The argument is how many of its materials must be Level 3, of which there are two.
void FusionMaterials(benchmark::State& state) {
  CrowdedBoard board;
  const Card fusion = board.AddToExtraDeck(TYPE_FUSION, 8);
  const auto is_level_3 = [](Card card) { return card.IsLevel(3); };
  Fusion::AddProcMixN(
      fusion, {{material::OfRace(RACE_FIEND), 3}, {is_level_3, static_cast<int>(state.range())}});
  const Group pool = FieldAndGraveyard();
  const FusionRequest request = {.player = PLAYER_0};
  for (auto _ : state) benchmark::DoNotOptimize(fusion.CheckFusionMaterial(pool, request));
  state.counters["found"] = fusion.CheckFusionMaterial(pool, request);
}
BENCHMARK(FusionMaterials)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// The search behind a selection by a player, who picks one card at a time and is offered only those
// that can still lead to a valid choice. Here any cards of the field and the Graveyard whose Levels
// add up to the argument, told apart by nothing but their Levels; 25 cannot be reached.
Pick LevelsAddingUpTo(int sum) {
  auto check = [sum](const Group& selection) {
    int total = selection.GetSum(&Card::GetLevel);
    return Verdict(total == sum, total > sum);
  };
  return {.min = 2, .max = 3, .check = check};
}

void SelectionSearch(benchmark::State& state) {
  CrowdedBoard board;
  const Pick pick = LevelsAddingUpTo(static_cast<int>(state.range()));
  const Group pool = FieldAndGraveyard();
  Group chosen;
  for (auto _ : state) {
    chosen = aux::SelectUnselectGroup(PLAYER_0, pool, pick);
    benchmark::DoNotOptimize(chosen);
  }
  state.counters["chosen"] = chosen.size();
}
BENCHMARK(SelectionSearch)->Arg(12)->Arg(25)->Unit(benchmark::kMicrosecond);

}  // namespace
