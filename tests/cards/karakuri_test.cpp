#include "attacker_target.h"
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kCounter = 2924048, kEquip = 11699941, kLender = 16708652, kField = 22751868,
                   kChanger = 23874409, kDefender = 24150026, kSwitcher = 24621460,
                   kBanisher = 25904894, kSearcher = 30230789;

const Plain kKarakuri = {.setcodes = {SET_KARAKURI}, .race = RACE_MACHINE};
const Plain kKarakuriSpell = {.type = TYPE_SPELL, .setcodes = {SET_KARAKURI}};

// Chosen as an attack target, the switcher changes either way; the other two only from Attack.
TEST(Karakuri, TheForcedAttackersChangePositionWhenAttacked) {
  struct Case {
    Passcode code;
    Position before, after;
  };
  for (auto [code, before, after] : {Case{kSwitcher, POS_FACEUP_DEFENSE, POS_FACEUP_ATTACK},
                                     {kSwitcher, POS_FACEUP_ATTACK, POS_FACEUP_DEFENSE},
                                     {kDefender, POS_FACEUP_ATTACK, POS_FACEUP_DEFENSE},
                                     {kDefender, POS_FACEUP_DEFENSE, POS_FACEUP_DEFENSE},
                                     {kSearcher, POS_FACEUP_ATTACK, POS_FACEUP_DEFENSE},
                                     {kSearcher, POS_FACEUP_DEFENSE, POS_FACEUP_DEFENSE}}) {
    SCOPED_TRACE(code);
    Board board({.turn_player = opponent});
    Card target = board.Place(me, LOCATION_MZONE, code, {.position = before});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
    board.Attack(attacker, target).Resolve();
    EXPECT_TRUE(target.IsPosition(after));
  }
}

// Turned face-down before its answer resolves, the switcher is left to the battle, which flips it
// face-up in Defense Position.
TEST(Karakuri, TheSwitcherLeavesItselfFaceDown) {
  Board board({.turn_player = opponent});
  Card target = board.Place(me, LOCATION_MZONE, kSwitcher);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  board.Attack(attacker, target)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(target.IsPosition(POS_FACEUP_DEFENSE));
}

// At the end of a Battle Phase in which it attacked it goes to Defense; not after one without.
TEST(Karakuri, TheDefenderTurnsToDefenseAfterItAttacked) {
  Board board;
  Card defender = board.Place(me, LOCATION_MZONE, kDefender);
  board.Attack(defender).Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(defender.IsPosition(POS_FACEUP_DEFENSE));

  Board idle;
  Card resting = idle.Place(me, LOCATION_MZONE, kDefender);
  idle.Affect(resting, EFFECT_CANNOT_ATTACK);
  idle.ToBattlePhase().Resolve();
  idle.ToMainPhase2().Resolve();
  EXPECT_TRUE(resting.IsPosition(POS_FACEUP_ATTACK));
}

// Once per turn: after a second Battle Phase in which it attacked again in Attack Position it stays
// so; the next turn it turns again.
TEST(Karakuri, TheDefenderTurnsToDefenseOncePerTurn) {
  Board board;
  Card defender = board.Place(me, LOCATION_MZONE, kDefender);
  board.Affect(me, EFFECT_BP_TWICE);
  board.Attack(defender).Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(defender.IsPosition(POS_FACEUP_DEFENSE));
  board.ChangePosition(me, defender, POS_FACEUP_ATTACK).Resolve();
  board.Attack(defender).Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(Duel::IsMainPhase2(me));
  EXPECT_TRUE(defender.IsPosition(POS_FACEUP_ATTACK));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Attack(defender).Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(defender.IsPosition(POS_FACEUP_DEFENSE));
}

TEST(Karakuri, TheSearcherMustSearchAKarakuriCardOnItsNormalSummon) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card spell = board.Place(me, LOCATION_DECK, kKarakuriSpell);
  board.Place(me, LOCATION_DECK, Plain{.race = RACE_MACHINE});
  board.Summon(searcher).Offering({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(spell, opponent));

  Board none;
  Card other = none.Place(me, LOCATION_HAND, kSearcher);
  none.Summon(other).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

TEST(Karakuri, TheSwitcherGivesAnExtraSummonForKarakuriMonsters) {
  Board board;
  board.Place(me, LOCATION_MZONE, kSwitcher);
  board.Summon(board.Place(me, LOCATION_HAND, Plain{})).Resolve();
  Card other = board.Place(me, LOCATION_HAND, Plain{});
  Card karakuri = board.Place(me, LOCATION_HAND, kKarakuri);
  EXPECT_FALSE(board.CanSummon(other));
  board.Summon(karakuri).Resolve();
  EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND, kKarakuri)));
}

// It revives a Karakuri monster and equips it; only 1 of its name a turn.
TEST(Karakuri, TheEquipRevivesAKarakuriAndEquipsIt) {
  Board board;
  Card equip = board.Place(me, LOCATION_SZONE, kEquip);
  Card revived = board.Place(me, LOCATION_GRAVE, kKarakuri);
  board.Place(me, LOCATION_GRAVE, Plain{.race = RACE_MACHINE});
  board.Activate(equip).Offering({revived}).Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(equip.GetEquipTarget(), revived);
  board.Place(me, LOCATION_GRAVE, kKarakuri);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kEquip)));

  Board taken;
  Card destroyed = taken.Place(me, LOCATION_SZONE, kEquip);
  Card kept = taken.Place(me, LOCATION_GRAVE, kKarakuri);
  taken.Activate(destroyed).Meanwhile([&] { Duel::Destroy(destroyed, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));

  Board failed;
  Card spent = failed.Place(me, LOCATION_SZONE, kEquip);
  Card gone = failed.Place(me, LOCATION_GRAVE, kKarakuri);
  failed.Activate(spent)
      .Meanwhile([&] { Duel::Remove(gone, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(spent.IsLocation(LOCATION_GRAVE));

  Board full;  // it needs a free zone of its own player's
  Card idle = full.Place(me, LOCATION_SZONE, kEquip);
  full.Place(me, LOCATION_GRAVE, kKarakuri);
  full.Fill(me, LOCATION_MZONE, 5, {});
  EXPECT_FALSE(full.CanActivate(idle));
}

// A Karakuri of mine going between face-up positions raises the equipped monster, once per turn;
// a flip, a turn face-down or the opponent's Karakuri does not.
TEST(Karakuri, TheEquipRaisesItsMonsterWhenAKarakuriChangesFaceUpPosition) {
  Board board;
  Card equip = board.Place(me, LOCATION_SZONE, kEquip);
  Card revived = board.Place(me, LOCATION_GRAVE, kKarakuri);
  board.Activate(equip).Resolve();
  Card flipped = board.Place(me, LOCATION_MZONE, kKarakuri, {.position = POS_FACEDOWN_DEFENSE});
  Card theirs = board.Place(opponent, LOCATION_MZONE, kKarakuri);
  Card mine = board.Place(me, LOCATION_MZONE, kKarakuri);
  board.ChangePosition(me, flipped, POS_FACEUP_ATTACK).Resolve();
  board.ChangePosition(me, theirs, POS_FACEUP_DEFENSE).Resolve();
  board.ChangePosition(me, mine, POS_FACEDOWN_DEFENSE).Resolve();
  EXPECT_EQ(revived.GetAttack(), 1000);
  board.ChangePosition(me, revived, POS_FACEUP_DEFENSE).Resolve();
  EXPECT_EQ(revived.GetAttack(), 1500);
  EXPECT_EQ(revived.GetDefense(), 1500);
  board.ChangePosition(me, revived, POS_FACEUP_ATTACK).NeverOffering(equip).Resolve();
  EXPECT_EQ(revived.GetAttack(), 1500);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(revived.GetAttack(), 1500);  // for as long as it stays
  board.ChangePosition(me, flipped, POS_FACEUP_DEFENSE).Resolve();
  EXPECT_EQ(revived.GetAttack(), 2000);
}

// In the Battle Phase the first goes to Defense, and the second, on either field, gains its ATK;
// the lender declares nothing.
TEST(Karakuri, TheLenderLendsTheFirstMonstersAttackToTheSecond) {
  Board board;
  Card lender = board.Place(me, LOCATION_SZONE, kLender);
  Card first = board.Place(opponent, LOCATION_MZONE, {.setcodes = {SET_KARAKURI}, .attack = 1200});
  Card second = board.Place(me, LOCATION_MZONE, kKarakuri);
  board.Place(me, LOCATION_MZONE, kKarakuri, {.position = POS_FACEUP_DEFENSE});
  EXPECT_FALSE(board.CanActivate(lender));
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.ToBattlePhase().Resolve();
  board.Activate(lender)
      .Choose({first})
      .Choose({second})
      .Inspect([] {
        ExpectUndeclared(1, CATEGORY_ATKCHANGE);
        ExpectUndeclared(1, CATEGORY_DEFCHANGE);
      })
      .Respond(watcher)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  EXPECT_TRUE(first.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_EQ(second.GetAttack(), 1000 + 1200);

  Board moved;
  Card again = moved.Place(me, LOCATION_SZONE, kLender);
  Card a = moved.Place(me, LOCATION_MZONE, kKarakuri);
  Card b = moved.Place(me, LOCATION_MZONE, kKarakuri);
  moved.ToBattlePhase().Resolve();
  moved.Activate(again)
      .Choose({a})
      .Choose({b})
      .Meanwhile([&] { Duel::ChangePosition(a, POS_FACEUP_DEFENSE); })
      .Resolve();
  EXPECT_EQ(b.GetAttack(), 1000);

  // A second turned face-down gains nothing that it keeps once flipped, and the first stays.
  Board hidden;
  Card third = hidden.Place(me, LOCATION_SZONE, kLender);
  Card lent = hidden.Place(me, LOCATION_MZONE, {.setcodes = {SET_KARAKURI}, .attack = 1200});
  Card set = hidden.Place(me, LOCATION_MZONE, kKarakuri);
  hidden.ToBattlePhase().Resolve();
  hidden.Activate(third)
      .Choose({lent})
      .Choose({set})
      .Meanwhile([&] { Duel::ChangePosition(set, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  hidden.ChangePosition(me, set, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(set.GetAttack(), 1000);
  EXPECT_TRUE(lent.IsPosition(POS_FACEUP_ATTACK));
}

// When my Karakuri attacks a face-up monster of the opponent's, the Field Spell may switch it.
TEST(Karakuri, TheFieldSpellSwitchesTheMonsterAKarakuriAttacks) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card attacker = board.Place(me, LOCATION_MZONE, kKarakuri);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(attacker, target).Trigger(field).Resolve();
  EXPECT_TRUE(target.IsPosition(POS_FACEUP_DEFENSE));

  Board hidden;
  Card spell = hidden.Place(me, LOCATION_FZONE, kField);
  Card mine = hidden.Place(me, LOCATION_MZONE, kKarakuri);
  Card turned = hidden.Place(opponent, LOCATION_MZONE, {.attack = 500});
  hidden.Attack(mine, turned)
      .Trigger(spell)
      .Meanwhile([&] { Duel::ChangePosition(turned, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(turned.IsPosition(POS_FACEUP_DEFENSE));  // flipped by the battle, not switched

  for (int which = 0; which < 3; ++which) {
    Board other;
    Card spell = other.Place(me, LOCATION_FZONE, kField);
    Card mine = other.Place(me, LOCATION_MZONE, which == 0 ? Plain{} : kKarakuri);
    Card theirs =
        which == 2
            ? Card()
            : other.Place(opponent, LOCATION_MZONE, {.attack = 500},
                          {.position = which == 1 ? POS_FACEDOWN_DEFENSE : POS_FACEUP_ATTACK});
    other.Attack(mine, theirs).NeverOffering(spell).Resolve();
  }
}

// An attacked monster that an earlier link's cost banished and returned is another card, no longer
// attacked: the switch is not offered for it.
TEST(Karakuri, TheFieldSpellLeavesAnAttackedMonsterThatLeftAndCameBack) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card attacker = board.Place(me, LOCATION_MZONE, kKarakuri);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.MovesItselfOn(target, EVENT_BE_BATTLE_TARGET, BanishAndReturnItself, /*forced=*/true);
  board.Attack(attacker, target).NeverOffering(field).No().Resolve();
  EXPECT_TRUE(target.IsPosition(POS_FACEUP_ATTACK));
}

// While the switch waits: the attacked monster turned face-down and up is still its target and is
// switched; banished and returned it is a new card and keeps its position; taken by the player it
// is no longer the opponent's and keeps its position.
TEST(Karakuri, TheFieldSpellSwitchesOnlyTheOpponentsMonsterItStillTargets) {
  for (auto [way, switched] :
       {std::pair{kTurnedFaceDownAndUp, true}, {kBanishedAndReturned, false}, {kTaken, false}}) {
    SCOPED_TRACE(way.what);
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kField);
    Card attacker = board.Place(me, LOCATION_MZONE, kKarakuri);
    Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Play play =
        board.Attack(attacker, target).Trigger(field).Meanwhile([&] { way.befalls(target); });
    // Its target gone from the battle, the attack is replayed, and the player declines it.
    (switched ? play : play.No()).Resolve();
    EXPECT_EQ(target.IsOnField() && target.IsPosition(POS_FACEUP_DEFENSE), switched);
  }
}

// The switch's target test accepts the attacked monster alone, and only while its position can be
// changed.
TEST(Karakuri, TheAttackedMonsterIsAValidTargetOnlyWhileItsPositionCanChange) {
  const std::vector<AttackerTargetCase> cases = {
      {"the attacked monster", nullptr, true, true},
      {"the attacked monster locked in its position",
       [](Card monster) { step::Give(monster, monster, EFFECT_CANNOT_CHANGE_POS_E, 1); }, true,
       false},
      {"another monster", nullptr, false, false},
  };
  for (const AttackerTargetCase& c : cases) {
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kField);
    Card attacker = board.Place(me, LOCATION_MZONE, kKarakuri);
    Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    ExpectValidTarget(board.Attack(attacker, target).Trigger(field), c, target, other);
  }
}

TEST(Karakuri, TheFieldSpellDestroyedRevivesALevelFourOrHigherKarakuri) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card four = board.Place(me, LOCATION_GRAVE, kKarakuri);
  board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_KARAKURI}, .level = 3});
  board.Place(me, LOCATION_GRAVE, Plain{.level = 5});
  board.Destroy(opponent, field).Trigger(field).Offering({four}).Resolve();
  EXPECT_TRUE(four.IsLocation(LOCATION_MZONE));
}

// On its Synchro Summon it may call a Karakuri from the Deck; once per turn it changes the
// position of any monster, a face-down one to face-up Attack.
TEST(Karakuri, TheChangerCallsAKarakuriThenChangesPositions) {
  Board board;
  Card changer = board.Place(me, LOCATION_EXTRA, kChanger);
  Card tuner = board.Place(me, LOCATION_MZONE, kDefender);
  Card machine = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE, .level = 3});
  Card called = board.Place(me, LOCATION_DECK, kKarakuri);
  board.Place(me, LOCATION_DECK, Plain{.race = RACE_MACHINE});
  board.SpecialSummon(changer)
      .Choose({tuner, machine})
      .Trigger(changer)
      .Offering({called})
      .Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));

  Card hidden = board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(changer).Choose({hidden}).Resolve();
  EXPECT_TRUE(hidden.IsPosition(POS_FACEUP_ATTACK));
  EXPECT_FALSE(board.CanActivate(changer));
}

// Defense Position monsters of mine survive battle; those in Attack Position do not.
TEST(Karakuri, TheBanisherKeepsDefensePositionMonstersFromBattle) {
  for (Position position : {POS_FACEUP_DEFENSE, POS_FACEUP_ATTACK}) {
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_MZONE, kBanisher);
    Card guarded = board.Place(me, LOCATION_MZONE, Plain{}, {.position = position});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    board.Attack(attacker, guarded).Resolve();
    EXPECT_EQ(guarded.IsOnField(), position == POS_FACEUP_DEFENSE);
  }
}

// A forced attacker of mine that turns to Defense when attacked lets it banish, once per turn.
TEST(Karakuri, TheBanisherBanishesWhenAKarakuriTurnsBetweenFaceUpPositions) {
  Board board({.turn_player = opponent});
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher, {.position = POS_FACEUP_DEFENSE});
  Card defender = board.Place(me, LOCATION_MZONE, kDefender);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  board.Attack(attacker, defender).Trigger(banisher).Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  Card karakuri = board.Place(me, LOCATION_MZONE, kKarakuri);
  board.ChangePosition(me, karakuri, POS_FACEUP_DEFENSE).NeverOffering(banisher).Resolve();

  // The change in the middle of an effect that goes on after it.
  Board middle;
  Card later = middle.Place(me, LOCATION_MZONE, kBanisher);
  Card turned = middle.Place(me, LOCATION_MZONE, kKarakuri);
  Card theirs = middle.Place(opponent, LOCATION_MZONE, Plain{});
  Card after = middle.Place(me, LOCATION_HAND);
  middle.ChangePositionAmidEffect(me, turned, POS_FACEUP_DEFENSE, after).Trigger(later).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_REMOVED));
}

// It negates the opponent's card activation while I have a face-up Defense Position Karakuri.
TEST(Karakuri, TheCounterNegatesTheOpponentsCardActivations) {
  Board board;
  Card counter = board.Place(me, LOCATION_SZONE, kCounter);
  board.Place(me, LOCATION_MZONE, kKarakuri, {.position = POS_FACEUP_DEFENSE});
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  board.Activate(trap).Respond(counter).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));

  struct Case {
    const char* name;
    Player by;
    CardType type;
    Position karakuri;
  };
  for (auto [name, by, type, karakuri] :
       {Case{"a monster effect", opponent, TYPE_MONSTER, POS_FACEUP_DEFENSE},
        {"my own card", me, TYPE_TRAP, POS_FACEUP_DEFENSE},
        {"a Karakuri in Attack Position", opponent, TYPE_TRAP, POS_FACEUP_ATTACK}}) {
    SCOPED_TRACE(name);
    Board other;
    Card unused = other.Place(me, LOCATION_SZONE, kCounter);
    other.Place(me, LOCATION_MZONE, kKarakuri, {.position = karakuri});
    other.Activate(other.PlaceQuick(by, type)).NeverOffering(unused).Resolve();
  }
}

// The Searcher's search is chosen at resolution and declared for no player: here the cards are the
// opponent's.
TEST(Karakuri, TheSearchersSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card searcher = board.Place(opponent, LOCATION_HAND, kSearcher);
  board.Place(opponent, LOCATION_DECK, kKarakuriSpell);
  board.Summon(searcher)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

// The Synchro monsters' call declares 1 card from the Deck, for no player.
TEST(Karakuri, TheSynchroCallFromTheDeckIsDeclared) {
  for (auto [synchro, level] : {std::pair(kChanger, 5), {kBanisher, 7}}) {
    Board board;
    Card summoned = board.Place(me, LOCATION_EXTRA, synchro);
    Card tuner = board.Place(me, LOCATION_MZONE, kDefender);
    Card machine = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE, .level = level - 2});
    Card called = board.Place(me, LOCATION_DECK, kKarakuri);
    board.SpecialSummon(summoned)
        .Choose({tuner, machine})
        .Trigger(summoned)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
    EXPECT_TRUE(called.IsLocation(LOCATION_MZONE)) << synchro;
  }
}

// The field spell's switch and revival, the changer's change and the banisher's banishment declare
// their targets.
TEST(Karakuri, TheTargetingEffectsDeclareTheirTargets) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card attacker = board.Place(me, LOCATION_MZONE, kKarakuri);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(attacker, target)
      .Trigger(field)
      .Inspect([target] { ExpectDeclared(1, CATEGORY_POSITION, target, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(target.IsPosition(POS_FACEUP_DEFENSE));
  Card revived = board.Place(me, LOCATION_GRAVE, kKarakuri);
  board.Destroy(opponent, field)
      .Trigger(field)
      .Inspect([revived] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, revived, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));

  Board changing;
  Card changer = changing.Place(me, LOCATION_MZONE, kChanger);
  Card turned = changing.Place(opponent, LOCATION_MZONE, {});
  changing.Activate(changer)
      .Choose({turned})
      .Inspect([turned] { ExpectDeclared(1, CATEGORY_POSITION, turned, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(turned.IsPosition(POS_FACEUP_DEFENSE));

  Board banishing;
  Card banisher = banishing.Place(me, LOCATION_MZONE, kBanisher, {.position = POS_FACEUP_DEFENSE});
  Card mine = banishing.Place(me, LOCATION_MZONE, kKarakuri);
  Card spell = banishing.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  banishing.ChangePosition(me, mine, POS_FACEUP_DEFENSE)
      .Trigger(banisher)
      .Inspect([spell] { ExpectDeclared(1, CATEGORY_REMOVE, spell, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
}

}  // namespace
