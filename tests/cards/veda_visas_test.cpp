/*
 * Runs three cards that depend on one another through short duels and checks what they summon,
 * recover, search or destroy. A Board is filled, a play is started by an activation, a destruction
 * or an attack, and the queued choices are carried out by Resolve before the results are read. The
 * Visas card counts as Starfrost while on the field, and the tests of the other two use it to meet
 * that condition. Where an effect must not be offered, the board usually still holds what it would
 * need, so that the refusal points to one rule.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kVisas = 14391625, kVedaSpell = 17462320, kVedaMonster = 27015862,
                   kSearched = 21570001;

// The set code is all it brings, so effects that accept it go by the set and not by a name.
const Plain kVisasMonster = {.setcodes = {SET_VISAS}};

TEST(VedaVisas, VisasBearsTheStarfrostNameOnTheFieldAndInTheGraveyardOnly) {
  Board board;
  Card hand = board.Place(me, LOCATION_HAND, kVisas);
  Card field = board.Place(me, LOCATION_MZONE, kVisas);
  Card grave = board.Place(me, LOCATION_GRAVE, kVisas);
  Card banished = board.Place(me, LOCATION_REMOVED, kVisas);
  // In the hand and while banished the card keeps its own name, which matters to the tests below
  // that count names or need Starfrost on the field.
  EXPECT_TRUE(hand.IsCode(kVisas) && banished.IsCode(kVisas));
  EXPECT_TRUE(field.IsCode(CARD_VISAS_STARFROST) && grave.IsCode(CARD_VISAS_STARFROST));
  EXPECT_TRUE(field.IsHasEffect(EFFECT_NONTUNER));
}

TEST(VedaVisas, VisasGainsFourHundredForEachDifferentNameShuffledIn) {
  Board board;
  Card visas = board.Place(me, LOCATION_HAND, kVisas);
  Card a = board.Place(me, LOCATION_GRAVE, {.code = 990001, .setcodes = {SET_VISAS}});
  // Shares its code with the card above: two cards, but one name for the count.
  Card b = board.Place(me, LOCATION_GRAVE, {.code = 990001, .setcodes = {SET_VISAS}});
  Card copy = board.Place(me, LOCATION_REMOVED, kVisas);
  // A face-down banished card does not qualify despite its set code, and neither does the Spell
  // below, which is no monster. Offering checks that both are left out.
  Card hidden = board.Place(me, LOCATION_REMOVED, kVisasMonster, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_VISAS}});
  board.Activate(visas).Offering({a, b, copy}).Choose({a, b, copy}).Resolve();
  EXPECT_TRUE(visas.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(a.IsLocation(LOCATION_DECK) && copy.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(hidden.IsLocation(LOCATION_REMOVED));
  // Three cards return under two names, 990001 and the banished copy's own, so the gain is 2 x 400
  // = 800 on top of 1500.
  EXPECT_EQ(visas.GetAttack(), 1500 + 800);
  board.EndTurn().Resolve();
  // Both the end of the turn and a negation are tried, to show that the gain is neither limited to
  // the turn nor dependent on the monster's effects.
  board.Do(opponent, [&](const Call& call) { visas.NegateEffects(call.Handler()); }).Resolve();
  EXPECT_EQ(visas.GetAttack(), 1500 + 800);
}

TEST(VedaVisas, VisasStaysInTheHandWhenNothingReturns) {
  Board board;
  Card visas = board.Place(me, LOCATION_HAND, kVisas);
  Card target = board.Place(me, LOCATION_GRAVE, kVisasMonster);
  board.Activate(visas)
      .Meanwhile([&] { Duel::Remove(target, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(visas.IsLocation(LOCATION_HAND));
  Card second = board.Place(me, LOCATION_HAND, kVisas);
  // The target is now banished face-up, where it could still be chosen. The second copy is refused
  // because the activation counted for the name, even though it achieved nothing.
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(VedaVisas, VisasOnTheFieldMayReturnOnlyWhereItsZoneIsTheLastOne) {
  Board board;
  // Four monsters and the one below fill all five Main Monster Zones.
  board.Fill(me, LOCATION_MZONE, 4);
  Card standing = board.Place(me, LOCATION_MZONE, kVisasMonster);
  Card visas = board.Place(me, LOCATION_HAND, kVisas);
  // The return has to come before the summon: the zone that the chosen monster vacates is the one
  // Visas enters. The activation must therefore be allowed while the row is full.
  board.Activate(visas).Choose({standing}).Resolve();
  EXPECT_TRUE(visas.IsLocation(LOCATION_MZONE) && standing.IsLocation(LOCATION_DECK));
}

// It declares 1 card from the Deck.
TEST(VedaVisas, TheVedaSpellSearchesAVedaMonster) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kVedaSpell);
  Card monster = board.Place(me, LOCATION_DECK, kVedaMonster);
  // A card that is not a monster, put in the Deck to show that the search passes it over.
  board.Place(me, LOCATION_DECK, kVedaSpell);
  board.Activate(spell)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Offering({monster})
      .Choose({monster})
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(monster, opponent));
}

TEST(VedaVisas, TheVedaSpellRecoversADestroyedTunerWhileStarfrostStands) {
  struct Case {
    const char* what;
    bool visas;
    Position position;
    Player controller;
    bool recovered;
  };
  // The first row meets all the conditions, and each later row breaks exactly one of them, so a
  // failure points to the condition named in the trace.
  for (auto [what, visas, position, controller, recovered] :
       {Case{"plain", true, POS_FACEUP_ATTACK, me, true},
        Case{"no starfrost", false, POS_FACEUP_ATTACK, me, false},
        Case{"face-down", true, POS_FACEDOWN_DEFENSE, me, false},
        Case{"opponent's", true, POS_FACEUP_ATTACK, opponent, false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_GRAVE, kVedaSpell);
    // Placed on the opponent's field, which shows that Starfrost may stand on either side.
    if (visas) board.Place(opponent, LOCATION_MZONE, kVisas);
    Card tuner =
        board.Place(controller, LOCATION_MZONE, {.type = TYPE_TUNER}, {.position = position});
    if (recovered) {
      board.Destroy(opponent, tuner).Trigger(spell).Resolve();
      EXPECT_TRUE(tuner.IsLocation(LOCATION_HAND)) << what;
      // The Spell is banished for its recovery and does not stay in the Graveyard.
      EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
    } else {
      board.Destroy(opponent, tuner).NeverOffering(spell).Resolve();
    }
  }
}

// The recovery answers a destruction amid an effect, targets, and shows the Tuner to the opponent.
TEST(VedaVisas, TheVedaSpellAnswersADestructionAmidAnEffectAndShowsTheTuner) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kVedaSpell);
  board.Place(me, LOCATION_MZONE, kVisas);
  Card tuner = board.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER});
  Card after = board.Place(opponent, LOCATION_HAND);
  Card watcher = board.PlaceTargetWatcher(opponent);
  // The destruction is not the last thing the destroying effect does. An optional effect that
  // could answer only the latest event would miss its chance here, and this one must not.
  board.DestroyAmidEffect(opponent, tuner, after).Trigger(spell).Respond(watcher).Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(tuner, opponent));
  // The watcher's 100 on top of the starting 8000 shows that it had a targeting effect to respond
  // to.
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "it targets";
}

TEST(VedaVisas, TheVedaSpellsControllerPicksOneOfTheDestroyedTuners) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kVedaSpell);
  board.Place(me, LOCATION_MZONE, kVisas);
  Card first = board.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER});
  Card second = board.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER});
  Card copy = board.Place(me, LOCATION_GRAVE, kVedaSpell);
  // Both Tuners go in one destruction, which makes one trigger with two candidates. The copy is
  // declined, so it has not been used when the next destruction comes.
  board.Destroy(opponent, Group::FromCards({first, second}))
      .Decline(copy)
      .Trigger(spell)
      .Offering({first, second})
      .Choose({second})
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND) && first.IsLocation(LOCATION_GRAVE));
  Card third = board.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER});
  // The copy is still in the Graveyard with a fresh Tuner to recover, so it is the shared name,
  // used once this turn, that keeps it from being offered.
  board.Destroy(opponent, third).NeverOffering(copy).Resolve();
}

TEST(VedaVisas, TheVedaSpellRecoversATunerDestroyedByBattle) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_GRAVE, kVedaSpell);
  board.Place(me, LOCATION_MZONE, kVisas);
  Card tuner = board.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER, .attack = 100});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The attack is the opponent's and the answer is mine, so By(me) stands before the trigger.
  board.Attack(attacker, tuner).By(me).Trigger(spell).Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_HAND));
}

TEST(VedaVisas, TheVedaSpellCountsATunerMadeSoAndNotItsOwnDestruction) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kVedaSpell);
  board.Place(me, LOCATION_MZONE, kVisas);
  Card made = board.Place(me, LOCATION_MZONE, Plain{});
  // The added type ends when the monster leaves the field, so the Spell has to go by what the card
  // was there and not by what it is in the Graveyard.
  board.Affect(made, EFFECT_ADD_TYPE, TYPE_TUNER);
  // My own effect destroys it, so the cause need not be the opponent's.
  board.Destroy(me, made).Trigger(spell).Resolve();
  EXPECT_TRUE(made.IsLocation(LOCATION_HAND));

  Board same;
  Card set = same.Place(me, LOCATION_SZONE, kVedaSpell);
  same.Place(me, LOCATION_MZONE, kVisas);
  Card tuner = same.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER});
  // The Spell reaches the Graveyard together with the Tuner. It was not there yet when the
  // destruction happened and so cannot answer it.
  same.Destroy(opponent, Group(set) + Group(tuner)).NeverOffering(set).Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_GRAVE));
}

TEST(VedaVisas, TheVedaMonsterComesOutWhenAnEffectDestroysACardAndMaySearch) {
  Board board;
  Card veda = board.Place(me, LOCATION_HAND, kVedaMonster);
  board.Place(me, LOCATION_MZONE, kVisas);
  Card searched = board.Place(me, LOCATION_GRAVE, {.code = kSearched, .type = TYPE_SPELL});
  // One copy in the Deck and one in the Graveyard, so Offering proves that the search looks in
  // both places.
  Card in_deck = board.Place(me, LOCATION_DECK, {.code = kSearched, .type = TYPE_SPELL});
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  Card copy = board.Place(me, LOCATION_HAND, kVedaMonster);
  board.Destroy(me, theirs)
      .Decline(copy)
      .Trigger(veda, 0)
      .Yes()
      .Offering({in_deck, searched})
      .Choose({searched})
      .Resolve();
  EXPECT_TRUE(veda.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(searched, opponent));
  Card more = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  // The copy in the hand was declined earlier and Starfrost still stands, so the refusal comes
  // from the limit on the name.
  board.Destroy(me, more).NeverOffering(copy).Resolve();
}

TEST(VedaVisas, TheVedaMonsterIgnoresBattleAndNeedsStarfrost) {
  {
    Board board;
    Card veda = board.Place(me, LOCATION_HAND, kVedaMonster);
    // Visas is the attacker, so the Starfrost condition is met and the battle itself is what rules
    // out the answer.
    Card attacker = board.Place(me, LOCATION_MZONE, kVisas);
    Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 100, .defense = 100});
    board.Attack(attacker, weak).NeverOffering(veda).Resolve();
    EXPECT_TRUE(weak.IsLocation(LOCATION_GRAVE));
  }
  {
    Board board;
    Card veda = board.Place(me, LOCATION_HAND, kVedaMonster);
    // In the hand the card does not bear the Starfrost name, so the field lacks it although the
    // destruction is by an effect.
    board.Place(me, LOCATION_HAND, kVisas);
    Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
    board.Destroy(me, theirs).NeverOffering(veda).Resolve();
  }
}

TEST(VedaVisas, TheVedaMonsterAnswersTheLossOfItsControllersCard) {
  struct Case {
    const char* what;
    Location where;
    CardType type;
    bool offered;
  };
  for (auto [what, where, type, offered] :
       {Case{"monster in hand", LOCATION_HAND, TYPE_MONSTER, true},
        Case{"monster on field", LOCATION_MZONE, TYPE_MONSTER, true},
        Case{"spell on field", LOCATION_SZONE, TYPE_SPELL, false},
        Case{"pendulum in its zone", LOCATION_PZONE, TYPE_MONSTER | TYPE_PENDULUM, false}}) {
    Board board;
    Card veda = board.Place(me, LOCATION_MZONE, kVedaMonster);
    // A target is there in all four cases, so a missing one cannot be why the last two are not
    // offered.
    Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
    Card lost = board.Place(me, where, {.type = type});
    if (offered) {
      board.Destroy(opponent, lost).Trigger(veda).Choose({target}).Resolve();
      EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE)) << what;
      // The gain is the destroyed monster's ATK: 2500 + 1800 = 4300.
      EXPECT_EQ(veda.GetAttack(), 2500 + 1800);
      // Replaces the target just destroyed, so that the second loss goes unanswered because of the
      // limit per turn.
      board.Place(opponent, LOCATION_MZONE, Plain{});
      Card again = board.Place(me, LOCATION_MZONE, Plain{});
      board.Destroy(opponent, again).NeverOffering(veda).Resolve();
    } else {
      board.Destroy(opponent, lost).NeverOffering(veda).Resolve();
    }
  }
}

TEST(VedaVisas, TheVedaMonsterWaitsForTheEndOfTheDestroyingEffect) {
  Board board;
  Card veda = board.Place(me, LOCATION_MZONE, kVedaMonster);
  Card target = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card lost = board.Place(me, LOCATION_MZONE, Plain{});
  board.DestroyAmidEffect(opponent, lost, board.Place(opponent, LOCATION_HAND))
      .Trigger(veda)
      .Choose({target})
      .Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
}

// While its destruction waits: banished and returned, it is a new card and gains nothing; taken,
// or turned face-down and up again, it is still the card, and gains. The target is destroyed
// either way.
TEST(VedaVisas, TheVedaMonsterWhileItWaits) {
  // The first entry spells out std::pair, which fixes the element type for the braced entries
  // after it.
  for (auto [meanwhile, gains] :
       {std::pair{kBanishedAndReturned, false}, {kTaken, true}, {kTurnedFaceDownAndUp, true}}) {
    SCOPED_TRACE(meanwhile.what);
    Board board;
    Card veda = board.Place(me, LOCATION_MZONE, kVedaMonster);
    Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
    board.Destroy(opponent, board.Place(me, LOCATION_MZONE, Plain{}))
        .Trigger(veda)
        .Choose({target})
        .Meanwhile([&] { meanwhile.befalls(veda); })
        .Resolve();
    EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(veda.GetAttack(), gains ? 2500 + 1800 : 2500);
  }
}

TEST(VedaVisas, TheVedaMonsterGainsNothingWhenTheTargetSurvives) {
  Board board;
  Card veda = board.Place(me, LOCATION_MZONE, kVedaMonster);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  Card lost = board.Place(me, LOCATION_MZONE, Plain{});
  board.Destroy(opponent, lost)
      .Trigger(veda)
      .Meanwhile([&] { Duel::SendtoHand(target, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(veda.GetAttack(), 2500);
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(opponent, LOCATION_MZONE, Plain{});
  // There is a new target and a new loss, yet no offer: the use was spent although it gained
  // nothing.
  board.Destroy(opponent, other).NeverOffering(veda).Resolve();

  // Turned face-down before it resolves, it gains nothing, also once it is face-up again.
  Board set;
  Card hidden = set.Place(me, LOCATION_MZONE, kVedaMonster);
  Card destroyed = set.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  set.Destroy(opponent, set.Place(me, LOCATION_MZONE, Plain{}))
      .Trigger(hidden)
      .Choose({destroyed})
      .Meanwhile([&] { Duel::ChangePosition(hidden, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(destroyed.IsLocation(LOCATION_GRAVE));
  // Turned up again before the ATK is read, so that the check concerns a face-up monster and would
  // notice a gain that was merely delayed.
  Duel::ChangePosition(hidden, POS_FACEUP_ATTACK);
  EXPECT_EQ(hidden.GetAttack(), 2500);
}

// The search that may follow the Veda monster's summon is chosen at resolution and declared for no
// player: here its user is the opponent.
TEST(VedaVisas, TheVedaMonstersSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card veda = board.Place(opponent, LOCATION_HAND, kVedaMonster);
  board.Place(opponent, LOCATION_MZONE, kVisas);
  // Gives the search a card to find, so that there is something to refuse with No below.
  board.Place(opponent, LOCATION_DECK, {.code = kSearched, .type = TYPE_SPELL});
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL});
  board.Destroy(opponent, mine)
      .Trigger(veda, 0)
      .Inspect([] {
        // Declared as possible, because the search is optional, and from both places it may draw
        // on. No then shows that the summon stands without it.
        ExpectPossiblyDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE);
      })
      .No()
      .Resolve();
  EXPECT_TRUE(veda.IsLocation(LOCATION_MZONE));
}

}  // namespace
