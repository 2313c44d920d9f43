#include "board.h"

namespace {

constexpr Passcode kKing = 12800564, kField = 13035077, kWarrior = 22499034, kDestroyer = 30539496,
                   kCalamities = 88581108;

constexpr Lying kTributed = {.summoned = SUMMON_TYPE_TRIBUTE};
const Plain kContinuousSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS};
const Plain kDracoKing = {.type = TYPE_EFFECT, .setcodes = {SET_TRUE_DRACO_KING}};

// Exactly 3 Tributes, Continuous Spells and Traps among them; never Set.
TEST(TrueDracoKing, TheKingTakesThreeTributesWithContinuousCardsAndIsNeverSet) {
  Board board;
  Card king = board.Place(me, LOCATION_HAND, kKing);
  Card monster = board.Place(me, LOCATION_MZONE, Plain{});
  Card spell = board.Place(me, LOCATION_SZONE, kContinuousSpell, {.position = POS_FACEUP});
  EXPECT_FALSE(board.CanSummon(king));
  Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
                          {.position = POS_FACEUP});
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
  EXPECT_FALSE(board.CanSet(king));
  board.Summon(king).Choose({monster, spell, trap}).Resolve();
  EXPECT_TRUE(king.IsLocation(LOCATION_MZONE) && king.IsTributeSummoned());
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE) && trap.IsLocation(LOCATION_GRAVE));
}

// Tribute Summoned, it negates an opponent's monster effect activated in the hand or Monster Zone
// and destroys the card, once per turn; a Graveyard effect, or a King summoned otherwise, is not.
TEST(TrueDracoKing, TheKingNegatesMonsterEffectsFromTheHandOrField) {
  Board board({.turn_player = opponent});
  Card king = board.Place(me, LOCATION_MZONE, kKing, kTributed);
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::DamageOpponent(500));
  board.Activate(quick).Respond(king).Resolve();
  EXPECT_TRUE(quick.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
  Card again = board.PlaceQuick(opponent, TYPE_MONSTER, action::DamageOpponent(500));
  board.Activate(again).NeverOffering(king).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);

  Board hand({.turn_player = opponent});
  Card guard = hand.Place(me, LOCATION_MZONE, kKing, kTributed);
  Card in_hand = hand.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT});
  Quick(in_hand, LOCATION_HAND).Does(action::DamageOpponent(500)).Register();
  hand.Activate(in_hand).Respond(guard).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_TRUE(in_hand.IsLocation(LOCATION_GRAVE));

  Board grave({.turn_player = opponent});
  Card other = grave.Place(me, LOCATION_MZONE, kKing, kTributed);
  Card dead = grave.Place(opponent, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  Quick(dead, LOCATION_GRAVE).Does(action::DamageOpponent(500)).Register();
  Card spell = grave.PlaceQuick(opponent, TYPE_SPELL, action::DamageOpponent(500));
  grave.Activate(dead).NeverOffering(other).Resolve();
  grave.Activate(spell).NeverOffering(other).Resolve();

  Board special({.turn_player = opponent});
  Card plain = special.Place(me, LOCATION_MZONE, kKing, {.summoned = SUMMON_TYPE_SPECIAL});
  special.Activate(special.PlaceQuick(opponent, TYPE_MONSTER)).NeverOffering(plain).Resolve();
}

// Destroyed by an opponent's effect in my turn, it takes Main Phase 1 of their next turn; destroyed
// by my own effect it offers nothing.
TEST(TrueDracoKing, TheKingMakesTheOpponentSkipTheirNextMainPhase) {
  Board board;
  Card king = board.Place(me, LOCATION_MZONE, kKing, kTributed);
  board.Destroy(opponent, king).Trigger(king).Resolve();
  Card second = board.Place(me, LOCATION_MZONE, kKing, kTributed);
  board.Destroy(opponent, second).NeverOffering(second).Resolve();
  board.EndTurn().Resolve();
  ASSERT_TRUE(Duel::IsTurnPlayer(opponent));
  Card normal = board.Place(opponent, LOCATION_HAND, Plain{});
  EXPECT_FALSE(board.CanSummon(normal)) << "no Main Phase 1";
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanSummon(normal));

  Board own;
  Card mine = own.Place(me, LOCATION_MZONE, kKing, kTributed);
  own.Destroy(me, mine).NeverOffering(mine).Resolve();
}

// Destroyed in battle in the opponent's Battle Phase, it takes their Main Phase 2.
TEST(TrueDracoKing, TheKingDestroyedInTheirBattlePhaseTakesTheirMainPhaseTwo) {
  Board board({.turn_player = opponent});
  Card king = board.Place(me, LOCATION_MZONE, kKing, kTributed);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 4000});
  board.Attack(attacker, king).Trigger(king).Resolve();
  EXPECT_TRUE(Duel::IsPlayerAffectedByEffect(opponent, EFFECT_SKIP_M2));
  EXPECT_FALSE(Duel::IsPlayerAffectedByEffect(opponent, EFFECT_SKIP_M1));
  board.EndTurn().Resolve();
  EXPECT_FALSE(Duel::IsPlayerAffectedByEffect(opponent, EFFECT_SKIP_M2));
}

// Destroyed in their Standby Phase, it takes Main Phase 1 of that very turn.
TEST(TrueDracoKing, TheKingDestroyedInTheirStandbyPhaseTakesThatTurnsMainPhaseOne) {
  Board board;
  Card king = board.Place(me, LOCATION_MZONE, kKing, kTributed);
  Card source =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
  DuelWatcher(source, EVENT_PHASE + PHASE_STANDBY)
      .SetCountLimit(1)
      .SetOperation([king](const Call&) { Duel::Destroy(king, REASON_EFFECT); })
      .RegisterFor(opponent);
  board.EndTurn().Trigger(king).Resolve();
  ASSERT_TRUE(Duel::IsTurnPlayer(opponent));
  Card normal = board.Place(opponent, LOCATION_HAND, Plain{});
  EXPECT_FALSE(board.CanSummon(normal));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanSummon(normal));
}

// Destroyed in their Main Phase 1, it takes their Main Phase 2 if they go on to battle, even in a
// Battle Phase cut short without its closing step, and otherwise, their Battle Phase skipped say,
// Main Phase 1 of their next turn; never one of a later turn.
TEST(TrueDracoKing, TheKingDestroyedInTheirMainPhaseOneWaitsToSeeWhetherTheyBattle) {
  enum class Battle { None, Whole, CutShort, Skipped };
  for (Battle battle : {Battle::Whole, Battle::CutShort, Battle::None, Battle::Skipped}) {
    SCOPED_TRACE(static_cast<int>(battle));
    Board board({.turn_player = opponent});
    Card king = board.Place(me, LOCATION_MZONE, kKing, kTributed);
    board.Destroy(opponent, king).By(me).Trigger(king).Resolve();
    Card normal = board.Place(opponent, LOCATION_HAND, Plain{});
    EXPECT_TRUE(board.CanSummon(normal));
    bool battles = battle == Battle::Whole || battle == Battle::CutShort;
    if (battles) {
      board.ToBattlePhase().Resolve();
      EXPECT_TRUE(Duel::IsPlayerAffectedByEffect(opponent, EFFECT_SKIP_M2));
    }
    if (battle == Battle::CutShort || battle == Battle::Skipped) {
      board.SkipBattlePhase(me).Resolve();
    }
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    ASSERT_TRUE(Duel::IsTurnPlayer(opponent));
    EXPECT_EQ(board.CanSummon(normal), battles);
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    ASSERT_TRUE(Duel::IsTurnPlayer(opponent));
    EXPECT_TRUE(board.CanSummon(normal));
  }
}

// Whichever turn it was destroyed in, the skip of their next Main Phase 1 ends with an End Phase of
// theirs, and a turn of theirs skipped whole counts as one: it lapses there, in their Main Phase 1
// case too, and takes nothing from their turn after it.
TEST(TrueDracoKing, TheKingsSkipLapsesWithAWholeTurnOfTheirsSkipped) {
  for (Player destroyed_in : {me, opponent}) {
    SCOPED_TRACE(destroyed_in == me ? "my turn" : "their Main Phase 1");
    Board board({.turn_player = destroyed_in});
    Card king = board.Place(me, LOCATION_MZONE, kKing, kTributed);
    board.Destroy(opponent, king).By(me).Trigger(king).Resolve();
    if (destroyed_in == opponent) board.EndTurn().Resolve();
    ASSERT_TRUE(Duel::IsTurnPlayer(me));
    board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
    board.EndTurn().Resolve();  // their turn is skipped whole: on to my next one
    ASSERT_TRUE(Duel::IsTurnPlayer(me));
    board.EndTurn().Resolve();
    ASSERT_TRUE(Duel::IsTurnPlayer(opponent));
    EXPECT_TRUE(board.CanSummon(board.Place(opponent, LOCATION_HAND, Plain{})));
  }
}

// The Field Spell strengthens both players' True Draco Kings and saves each Tribute Summoned one
// once per turn from battle, never from an effect.
TEST(TrueDracoKing, TheFieldStrengthensAndShieldsTributedKings) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_FZONE, kField);
  Card mine = board.Place(me, LOCATION_MZONE, kDracoKing, kTributed);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kDracoKing);
  Card plain = board.Place(me, LOCATION_MZONE, Plain{});
  EXPECT_EQ(mine.GetAttack(), 1300);
  EXPECT_EQ(mine.GetDefense(), 1300);
  EXPECT_EQ(theirs.GetAttack(), 1300);
  EXPECT_EQ(plain.GetAttack(), 1000);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, mine).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), mine).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  Card shielded = board.Place(me, LOCATION_MZONE, kDracoKing, kTributed);
  board.Destroy(opponent, shielded).Resolve();
  EXPECT_TRUE(shielded.IsLocation(LOCATION_GRAVE));

  Board my_turn;
  my_turn.Place(me, LOCATION_FZONE, kField);
  Card tributed = my_turn.Place(opponent, LOCATION_MZONE, kDracoKing, kTributed);
  my_turn.Attack(my_turn.Place(me, LOCATION_MZONE, {.attack = 3000}), tributed).Resolve();
  EXPECT_TRUE(tributed.IsLocation(LOCATION_MZONE)) << "the opponent's is shielded too";
}

// Once per turn it destroys any other card of my hand or field and then searches a True Draco King
// card.
TEST(TrueDracoKing, TheFieldTradesAnotherCardForASearch) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card in_hand = board.Place(me, LOCATION_HAND, Plain{});
  Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
  Card searched = board.Place(me, LOCATION_DECK, kDracoKing);
  board.Place(me, LOCATION_DECK, Plain{});
  board.Activate(field).Offering({in_hand, spell}).Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(searched, opponent));
  board.Place(me, LOCATION_DECK, kDracoKing);
  EXPECT_FALSE(board.CanActivate(field));
}

// Tribute Summoned, the warrior answers an opponent's activation with a True Draco King
// Continuous Spell from the Deck, to the hand or face-up onto the field.
TEST(TrueDracoKing, TheWarriorFindsAContinuousSpellWhenTheOpponentActivates) {
  for (bool to_hand : {true, false}) {
    Board board({.turn_player = opponent});
    Card warrior = board.Place(me, LOCATION_MZONE, kWarrior, kTributed);
    Card spell =
        board.Place(me, LOCATION_DECK,
                    {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_TRUE_DRACO_KING}});
    Activation(spell).Register();
    board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    board.Place(me, LOCATION_DECK, kDracoKing);
    Card quick = board.PlaceQuick(opponent, TYPE_SPELL);
    board.Activate(quick).Respond(warrior).Choose({spell}).Option(to_hand ? 0 : 1).Resolve();
    EXPECT_TRUE(spell.IsLocation(to_hand ? LOCATION_HAND : LOCATION_SZONE)) << to_hand;
    EXPECT_TRUE(to_hand || (spell.IsFaceup() && spell.IsControler(me)));
    board.Place(me, LOCATION_DECK,
                {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_TRUE_DRACO_KING}});
    board.Activate(board.PlaceQuick(opponent, TYPE_SPELL)).NeverOffering(warrior).Resolve();
  }
  Board special({.turn_player = opponent});
  Card other = special.Place(me, LOCATION_MZONE, kWarrior, {.summoned = SUMMON_TYPE_SPECIAL});
  special.Place(me, LOCATION_DECK,
                {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_TRUE_DRACO_KING}});
  special.Activate(special.PlaceQuick(opponent, TYPE_SPELL)).NeverOffering(other).Resolve();
}

// Destroying an EARTH and a non-EARTH monster summons it without a look at the Extra Deck; a pair
// without EARTH is refused.
TEST(TrueDracoKing, TheDestroyerSummonsItselfForAPairWithAnEarthMonster) {
  Board board;
  Card destroyer = board.Place(me, LOCATION_HAND, kDestroyer);
  Card water = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  Card fire = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_FIRE});
  board.Place(opponent, LOCATION_EXTRA, Plain{.type = TYPE_FUSION | TYPE_EFFECT});
  EXPECT_FALSE(board.CanActivate(destroyer));
  Card earth = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_EARTH});
  board.Activate(destroyer).Choose({earth, water}).Resolve();
  EXPECT_TRUE(destroyer.IsLocation(LOCATION_MZONE));
  Card second = board.Place(me, LOCATION_HAND, kDestroyer);
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_EARTH});
  EXPECT_FALSE(board.CanActivate(second));
  EXPECT_TRUE(earth.IsLocation(LOCATION_GRAVE) && water.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(fire.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_EXTRA), 1);

  Board locked;  // its player may not Special Summon
  Card held = locked.Place(me, LOCATION_HAND, kDestroyer);
  locked.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_EARTH});
  locked.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  locked.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
  EXPECT_FALSE(locked.CanActivate(held));
}

// Two EARTH monsters open the Extra Deck: up to 3 cards of different names are banished.
TEST(TrueDracoKing, TheDestroyerBanishesUpToThreeNamesAfterTwoEarthMonsters) {
  Board board;
  Card destroyer = board.Place(me, LOCATION_HAND, kDestroyer);
  Group pair = board.Fill(me, LOCATION_HAND, 2);
  const Plain extra = {.code = 999001, .type = TYPE_FUSION | TYPE_EFFECT};
  Card a = board.Place(opponent, LOCATION_EXTRA, extra);
  Card same = board.Place(opponent, LOCATION_EXTRA, extra);
  Card b = board.Place(opponent, LOCATION_EXTRA, Plain{.type = TYPE_FUSION | TYPE_EFFECT});
  Card c = board.Place(opponent, LOCATION_EXTRA, Plain{.type = TYPE_FUSION | TYPE_EFFECT});
  board.Activate(destroyer).Choose(pair).Yes().Choose({a, b, c}).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_REMOVED) && b.IsLocation(LOCATION_REMOVED) &&
              c.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(same.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(board.WasShown(same, me));
}

// The opponent's face-up monsters may be destroyed only under the named card's effect.
TEST(TrueDracoKing, TheDestroyerReachesTheOpponentsMonstersOnlyUnderTheNamedEffect) {
  for (bool affected : {false, true}) {
    Board board;
    Card destroyer = board.Place(me, LOCATION_HAND, kDestroyer);
    board.Place(opponent, LOCATION_MZONE, Plain{});
    board.Place(opponent, LOCATION_MZONE, Plain{});
    if (affected) board.Affect(me, kCalamities);
    EXPECT_EQ(board.CanActivate(destroyer), affected) << affected;
  }
}

// Destroyed by an effect, it revives a non-EARTH Wyrm; destroyed by battle it does not trigger.
TEST(TrueDracoKing, TheDestroyerRevivesANonEarthWyrm) {
  Board board;
  Card destroyer = board.Place(me, LOCATION_MZONE, kDestroyer);
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_EARTH, .race = RACE_WYRM});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .race = RACE_DRAGON});
  Card wyrm = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .race = RACE_WYRM});
  board.Destroy(opponent, destroyer).Trigger(destroyer).Offering({wyrm}).Choose({wyrm}).Resolve();
  EXPECT_TRUE(wyrm.IsLocation(LOCATION_MZONE));
  Card second = board.Place(me, LOCATION_MZONE, kDestroyer);
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .race = RACE_WYRM});
  board.Destroy(opponent, second).NeverOffering(second).Resolve();

  Board battle({.turn_player = opponent});
  Card other = battle.Place(me, LOCATION_MZONE, kDestroyer);
  battle.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .race = RACE_WYRM});
  battle.Attack(battle.Place(opponent, LOCATION_MZONE, {.attack = 4000}), other)
      .NeverOffering(other)
      .Resolve();
}

}  // namespace
