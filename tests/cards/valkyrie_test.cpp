#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kShielded = 2204038, kSearcher = 3026686, kRevive = 17956906,
                   kHoldBack = 18478530, kUnion = 19190082, kStriker = 30411385;

const Plain kValkyrie = {.setcodes = {SET_VALKYRIE}, .race = RACE_FAIRY};

Plain Valkyrie(Passcode code) {
  return {.code = code, .setcodes = {SET_VALKYRIE}, .race = RACE_FAIRY};
}

// LP pay for each name; the opponent may then answer with as many monsters of 2000 or less ATK.
TEST(Valkyrie, TheReviveSummonsOneMonsterPerThousandPaid) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRevive);
  Card first = board.Place(me, LOCATION_GRAVE, Valkyrie(900200001));
  Card second = board.Place(me, LOCATION_GRAVE, Valkyrie(900200002));
  board.Place(me, LOCATION_GRAVE, Valkyrie(900200002));
  Card weak = board.Place(opponent, LOCATION_GRAVE, {.attack = 2000});
  Card strong = board.Place(opponent, LOCATION_GRAVE, {.attack = 2001});
  board.Activate(spell)
      .Announce(2)
      .Choose({first, second})
      .By(opponent)
      .Yes()
      .Offering({weak})
      .Choose({weak})
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 6000);
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(weak.IsLocation(LOCATION_MZONE) && weak.IsControler(opponent));
  EXPECT_TRUE(strong.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kRevive)));
}

// The number offered is bounded by the Life Points, the names, the zones and the summon lock.
TEST(Valkyrie, TheReviveOffersOnlyTheNumbersItCanPay) {
  struct Case {
    int lp;
    bool one_at_a_time;
    std::vector<int> offered;
  };
  for (const Case& test : {Case{2500, false, {1, 2}}, {1500, false, {1}}, {8000, true, {1}}}) {
    Board board;
    Duel::SetLP(me, test.lp);
    if (test.one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    board.Fill(me, LOCATION_MZONE, 2);
    Card spell = board.Place(me, LOCATION_HAND, kRevive);
    board.Place(me, LOCATION_GRAVE, Valkyrie(900200001));
    board.Place(me, LOCATION_GRAVE, Valkyrie(900200002));
    // A single number on offer needs no answer; a second would fail the play.
    int count = static_cast<int>(test.offered.size());
    Play play = board.Activate(spell);
    if (count > 1) (void)play.Announce(count);
    play.ChooseAny(count).Resolve();
    EXPECT_EQ(Duel::GetLP(me), test.lp - 1000 * count) << test.lp;
  }
}

TEST(Valkyrie, TheReviveIsRefusedWhenTheCostWouldChange) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRevive);
  board.Place(me, LOCATION_GRAVE, kValkyrie);
  Duel::SetLP(me, 999);
  EXPECT_FALSE(board.CanActivate(spell));
  Duel::SetLP(me, 1000);
  EXPECT_TRUE(board.CanActivate(spell));
  board.Affect(me, EFFECT_LPCOST_CHANGE,
               Callback([](Effect, Effect, Player, int amount) { return amount / 2; }));
  EXPECT_FALSE(board.CanActivate(spell));
}

// With a zone taken before resolution, only as many targets as fit are summoned, and the opponent
// may call that many.
TEST(Valkyrie, TheReviveSummonsWhatFitsAtResolution) {
  Board board;
  board.Fill(me, LOCATION_MZONE, 3);
  Card spell = board.Place(me, LOCATION_HAND, kRevive);
  Card first = board.Place(me, LOCATION_GRAVE, Valkyrie(900200001));
  Card second = board.Place(me, LOCATION_GRAVE, Valkyrie(900200002));
  Group theirs = board.Fill(opponent, LOCATION_GRAVE, 2, {.attack = 500});
  board.Activate(spell)
      .Announce(2)
      .Choose({first, second})
      .Meanwhile([&] { Duel::SpecialSummon(board.Place(me, LOCATION_HAND), me); })
      .Choose({first})
      .By(opponent)
      .Yes()
      .Choose({theirs[0]})
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 1);
}

// Under a limit that counts the Spells and Traps against the monsters, the card that comes from the
// hand takes the last room: it is offered, as it was in the hand, and then revives nothing.
TEST(Valkyrie, TheReviveFromTheHandThatTakesTheLastRoomRevivesNothing) {
  Board board;
  board.Affect(me, EFFECT_MAX_MZONE, Callback([](Effect, Player player) {
                 return 5 - Duel::GetFieldGroupCount(player, LOCATION_SZONE);
               }));
  board.Fill(me, LOCATION_SZONE, 4, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card spell = board.Place(me, LOCATION_HAND, kRevive);
  Card valkyrie = board.Place(me, LOCATION_GRAVE, kValkyrie);
  board.Place(opponent, LOCATION_GRAVE, {.attack = 500});
  board.Activate(spell).Resolve();
  EXPECT_TRUE(valkyrie.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 0);
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
}

TEST(Valkyrie, TheHoldBackStopsWeakerAttackersWhileIHaveAValkyrie) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_SZONE, kHoldBack, {.position = POS_FACEUP});
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2001});
  EXPECT_TRUE(board.CanAttack(weak));
  board.Place(me, LOCATION_MZONE, kValkyrie);
  EXPECT_FALSE(board.CanAttack(weak));
  EXPECT_TRUE(board.CanAttack(strong));
}

// Destroyed by the opponent's effect it calls a Level 5 or higher Valkyrie; by my own, nothing.
TEST(Valkyrie, TheHoldBackCallsAValkyrieWhenTheOpponentDestroysIt) {
  for (Player by : {opponent, me}) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, kHoldBack, {.position = POS_FACEUP});
    board.Place(me, LOCATION_DECK, Plain{.setcodes = {SET_VALKYRIE}, .level = 4});
    Card called = board.Place(me, LOCATION_HAND, Plain{.setcodes = {SET_VALKYRIE}, .level = 5});
    Card in_deck = board.Place(me, LOCATION_DECK, Plain{.setcodes = {SET_VALKYRIE}, .level = 6});
    if (by == opponent) {
      board.Destroy(opponent, card)
          .By(me)
          .Trigger(card)
          .Offering({called, in_deck})
          .Choose({called})
          .Resolve();
      EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
    } else {
      board.Destroy(me, card).NeverOffering(card).Resolve();
      EXPECT_TRUE(called.IsLocation(LOCATION_HAND));
    }
  }
}

// It calls whether it was face-up or Set when the opponent destroyed it, and though it is banished
// from the Graveyard or added to the hand while its link waits: the call is from the hand or Deck.
TEST(Valkyrie, TheHoldBackCallsAsItWasDestroyed) {
  for (const char* board_case :
       {"Set", "banished while its link waits", "added to the hand while its link waits"}) {
    SCOPED_TRACE(board_case);
    std::string what = board_case;
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, kHoldBack,
                            {.position = what == "Set" ? POS_FACEDOWN : POS_FACEUP});
    Card called = board.Place(me, LOCATION_HAND, Plain{.setcodes = {SET_VALKYRIE}, .level = 5});
    board.Destroy(opponent, card)
        .By(me)
        .Trigger(card)
        .Meanwhile([&] {
          if (what == "banished while its link waits") {
            Duel::Remove(card, POS_FACEUP, REASON_EFFECT);
          } else if (what != "Set") {
            Duel::SendtoHand(card, REASON_EFFECT);
          }
        })
        .Resolve();
    EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  }
}

// The hold-back follows the board at every reading: a Valkyrie turned face-down or taken no longer
// holds, and a weak monster raised past 2000 ATK attacks.
TEST(Valkyrie, TheHoldBackFollowsTheBoard) {
  struct Case {
    const char* what;
    void (*befalls)(Card valkyrie, Card weak);
  };
  const Case cases[] = {
      {"the Valkyrie turned face-down",
       [](Card valkyrie, Card) { Duel::ChangePosition(valkyrie, POS_FACEDOWN_DEFENSE); }},
      {"the Valkyrie taken", [](Card valkyrie, Card) { TakeIt(valkyrie); }},
      {"the weak one raised", [](Card valkyrie, Card weak) { GiveAttack(weak, valkyrie, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_SZONE, kHoldBack, {.position = POS_FACEUP});
    Card valkyrie = board.Place(me, LOCATION_MZONE, kValkyrie);
    Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    EXPECT_FALSE(board.CanAttack(weak));
    c.befalls(valkyrie, weak);
    EXPECT_TRUE(board.CanAttack(weak));
  }
}

TEST(Valkyrie, TheUnionRaisesTheFairyAtEachAttack) {
  Board board;
  Card unit = board.Place(me, LOCATION_MZONE, kUnion);
  Card fairy = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY, .attack = 1000});
  board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR});
  board.Activate(unit).Choose({fairy}).Resolve();
  EXPECT_EQ(unit.GetEquipTarget(), fairy);
  board.Attack(fairy).Trigger(unit).Resolve();
  EXPECT_EQ(fairy.GetAttack(), 1500);

  // Gone from its zone before the gain, it gives nothing.
  Board gone;
  Card other = gone.Place(me, LOCATION_MZONE, kUnion);
  Card carrier = gone.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY, .attack = 1000});
  gone.Activate(other).Resolve();
  gone.Attack(carrier)
      .Trigger(other)
      .Meanwhile([&] { Duel::Destroy(other, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(carrier.GetAttack(), 1000);
}

// The gain goes to the monster that the union equips at resolution: taken meanwhile, the Fairy is
// still equipped and gains; banished and put back, it has left the union behind, and nothing gains.
TEST(Valkyrie, TheUnionRaisesOnlyTheMonsterItStillEquips) {
  for (bool taken : {true, false}) {
    SCOPED_TRACE(taken ? "taken" : "banished and returned");
    Board board;
    Card unit = board.Place(me, LOCATION_MZONE, kUnion);
    Card fairy = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY, .attack = 1000});
    board.Activate(unit).Resolve();
    board.Attack(fairy)
        .Trigger(unit)
        .Meanwhile([&] {
          if (taken) {
            TakeIt(fairy);
          } else {
            BanishAndReturn(fairy);
          }
        })
        .Resolve();
    EXPECT_EQ(unit.GetEquipTarget() == fairy, taken);
    EXPECT_EQ(fairy.GetAttack(), taken ? 1500 : 1000);
  }
}

TEST(Valkyrie, TheShieldedGrowsWithTheOpponentsMonsters) {
  Board board;
  Card shielded = board.Place(me, LOCATION_MZONE, kShielded);
  board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_EQ(shielded.GetAttack(), 2200 + 1500);
  board.Destroy(opponent, shielded).Resolve();
  EXPECT_TRUE(shielded.IsLocation(LOCATION_MZONE));
  board
      .Do(
          opponent, [&](const Call&) { Duel::Destroy(shielded, REASON_EFFECT); }, TYPE_TRAP)
      .Resolve();
  EXPECT_TRUE(shielded.IsLocation(LOCATION_GRAVE));
}

// When the opponent attacks it may lose 1000 DEF to keep my Valkyrie monsters from battle
// destruction; with less than 1000 DEF it is not offered.
TEST(Valkyrie, TheShieldedGuardsValkyriesFromBattle) {
  Board board({.turn_player = opponent});
  Card shielded = board.Place(me, LOCATION_MZONE, kShielded);
  Card valkyrie = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_VALKYRIE}, .attack = 100});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, valkyrie).By(me).Trigger(shielded).Resolve();
  EXPECT_EQ(shielded.GetDefense(), 1400);
  EXPECT_TRUE(valkyrie.IsLocation(LOCATION_MZONE));
  // A Trap, which it is not unaffected by.
  board
      .Do(
          opponent, [&](const Call& call) { shielded.NegateEffects(call.Handler()); }, TYPE_TRAP)
      .Resolve();
  EXPECT_TRUE(shielded.IsDisabled());
  EXPECT_EQ(shielded.GetDefense(), 1400);

  // Turned face-down before it resolves, it loses nothing and guards nothing.
  Board hidden({.turn_player = opponent});
  Card turned = hidden.Place(me, LOCATION_MZONE, kShielded);
  hidden.Attack(hidden.Place(opponent, LOCATION_MZONE), turned)
      .By(me)
      .Trigger(turned)
      .Meanwhile([&] { Duel::ChangePosition(turned, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(turned.GetDefense(), 2400);

  Board weak({.turn_player = opponent});
  Card low = weak.Place(me, LOCATION_MZONE, kShielded);
  low.UpdateDefense(-1500);
  weak.Attack(weak.Place(opponent, LOCATION_MZONE), low).NeverOffering(low).Resolve();
}

// Taken by the opponent while its link waits, it is still the card the link holds: it loses the DEF
// and guards its player's Valkyries. Banished and returned, it is a new card: neither.
TEST(Valkyrie, TheShieldedGuardsOnlyWhileTheLinkStillHoldsIt) {
  struct Case {
    WhileItWaits befalls;
    bool guards;
  };
  for (Case row : {Case{kTaken, true}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(row.befalls.what);
    Board board({.turn_player = opponent});
    Card shielded = board.Place(me, LOCATION_MZONE, kShielded);
    Card valkyrie = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_VALKYRIE}, .attack = 100});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    // Either way my field changed, so the attack may be replayed: the opponent calls it off.
    board.Attack(attacker, valkyrie)
        .By(me)
        .Trigger(shielded)
        .Meanwhile([&] { row.befalls.befalls(shielded); })
        .By(opponent)
        .No()
        .Resolve();
    EXPECT_EQ(shielded.GetDefense(), row.guards ? 1400 : 2400);
    EXPECT_EQ(static_cast<bool>(valkyrie.IsHasEffect(EFFECT_INDESTRUCTABLE_BATTLE)), row.guards);
  }
}

TEST(Valkyrie, TheSearcherSearchesOncePerTurnAndCountsBanishedMonsters) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card same = board.Place(me, LOCATION_DECK, kSearcher);
  Card other = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_VALKYRIE}});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_VALKYRIE}});
  board.Summon(searcher)
      .Trigger(searcher)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Choose({other})
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(other, opponent));
  EXPECT_TRUE(same.IsLocation(LOCATION_DECK));
  Card second = board.Place(me, LOCATION_HAND, kSearcher);
  board.SummonByEffect(second).NeverOffering(second).Resolve();

  board.Place(opponent, LOCATION_REMOVED);
  board.Place(opponent, LOCATION_REMOVED);
  board.Place(opponent, LOCATION_REMOVED, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_REMOVED);
  board.Place(opponent, LOCATION_REMOVED, Plain{}, {.position = POS_FACEDOWN});
  EXPECT_EQ(searcher.GetAttack(), 1500 + 400);
}

// It answers a Special Summon that was not the last thing its effect did.
TEST(Valkyrie, TheSearcherAnswersASummonAmidAnEffect) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card other = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_VALKYRIE}});
  board.SummonAmidEffect(searcher, board.Place(me, LOCATION_HAND)).Trigger(searcher).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
}

// Any of three summons may destroy a monster, face-down ones too; one use a turn for all three.
TEST(Valkyrie, TheStrikerDestroysOnArrivalOncePerTurn) {
  Board board;
  Card striker = board.Place(me, LOCATION_MZONE, kStriker, {.position = POS_FACEDOWN_DEFENSE});
  Card hidden = board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  board.Reposition(striker).Trigger(striker).Choose({hidden}).Resolve();
  EXPECT_TRUE(hidden.IsLocation(LOCATION_GRAVE));
  board.Place(opponent, LOCATION_MZONE);
  Card second = board.Place(me, LOCATION_HAND, kStriker);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

TEST(Valkyrie, TheStrikerRecoversAContinuousSpellAfterBattle) {
  Board board;
  Card striker = board.Place(me, LOCATION_MZONE, kStriker);
  Card spell = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  board.Attack(striker, board.Place(opponent, LOCATION_MZONE, {.attack = 0}))
      .Trigger(striker)
      .Choose({spell})
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Affect(striker, EFFECT_EXTRA_ATTACK, 1);
  board.Attack(striker, board.Place(opponent, LOCATION_MZONE, {.attack = 0}))
      .NeverOffering(striker)
      .Resolve();
}

}  // namespace
