/*
 * Plays small duels on a Board and checks how much ATK and DEF cards gain or lose, and which
 * protections, attack limits and activation limits hold while they stay on the field. Every test,
 * and every pass of a loop inside one, builds a fresh Board, so nothing carries over between
 * cases. The usual path is to place cards, queue a play, run it with Resolve, and only then read
 * the cards. Gains are read through ChangeOf as the distance from the printed values, while other
 * effects are seen in what may be attacked, activated, targeted or destroyed.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

// Puts a monster face-down, either to show that it is not counted as one of its kind or to make it
// a Defense Position target.
constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};

// How far the card's ATK and DEF are from the printed ones.
using Change = std::pair<int, int>;
// A negative printed value is taken as 0, so that a card with text ATK -2 and current ATK 600
// reports 600 and not 602.
Change ChangeOf(Card c) {
  return {c.GetAttack() - std::max(c.GetTextAttack(), 0),
          c.GetDefense() - std::max(c.GetTextDefense(), 0)};
}

TEST(LastingStatistics, FaceupMonstersOfAKindAreCounted) {
  struct Case {
    Passcode code;
    Plain kind;
    Change alone, with_mine, with_theirs_too;
  };
  for (const Case& test : {
           // Each number is a rate times a count. In the first row two of my Fiends give 2000 and
           // the opponent's third makes 3000, while the unchanged last column of the third row
           // shows that only my side counts there. The Plant row starts at 300 because the card
           // counts itself, so two more make 900.
           Case{18590133, {.race = RACE_FIEND}, {0, 0}, {2000, 2000}, {3000, 3000}},
           Case{18891691, {.race = RACE_MACHINE}, {0, 0}, {1000, 0}, {1500, 0}},
           Case{20394040, {.alias = 40453765}, {0, 0}, {1000, 0}, {1000, 0}},
           Case{20546916, {.race = RACE_PLANT}, {300, 0}, {900, 0}, {900, 0}},
       }) {
    SCOPED_TRACE(test.code);
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, test.code);
    // The face-down monster of the right kind and the face-up one of no kind are there before the
    // first reading, so "alone" also proves that neither is counted.
    board.Place(me, LOCATION_MZONE, test.kind, kSet);
    board.Place(me, LOCATION_MZONE);
    EXPECT_EQ(ChangeOf(card), test.alone);
    board.Fill(me, LOCATION_MZONE, 2, test.kind);
    EXPECT_EQ(ChangeOf(card), test.with_mine);
    board.Place(opponent, LOCATION_MZONE, test.kind);
    EXPECT_EQ(ChangeOf(card), test.with_theirs_too);
  }
}

TEST(LastingStatistics, OnlyYourOwnPilesAreCounted) {
  Board board;
  Card of_grave = board.Place(me, LOCATION_MZONE, 1434352);
  Card of_banished = board.Place(me, LOCATION_MZONE, 27408609);
  // My Spell and the opponent's monster must both leave the ATK at 0, so a count of every card or
  // of both Graveyards would show up here.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  board.Place(opponent, LOCATION_GRAVE);
  board.Place(opponent, LOCATION_REMOVED);
  EXPECT_EQ(of_grave.GetAttack(), 0);
  // Two monsters reach my Graveyard after the first reading, so the value has to follow the pile:
  // 0 becomes 600, or 300 for each.
  board.Destroy(opponent, board.Fill(me, LOCATION_MZONE, 2)).Resolve();
  EXPECT_EQ(of_grave.GetAttack(), 600);
  board.Place(me, LOCATION_REMOVED);
  // The 600 expected below is read with both of my banished cards in place, one of them a
  // face-down Spell, and with the opponent's banished card left out.
  board.Place(me, LOCATION_REMOVED, {.type = TYPE_SPELL}, {.position = POS_FACEDOWN});
  EXPECT_EQ(ChangeOf(of_banished), Change(600, 600));
}

TEST(LastingStatistics, FieldEffectsReachTheirKindOnTheirSides) {
  struct Case {
    Passcode code;
    Plain monster;
    Change itself, mine, theirs;
  };
  for (const Case& test : {
           Case{10375182, {.race = RACE_WARRIOR}, {400, 0}, {400, 0}, {0, 0}},
           Case{10375182, {.race = RACE_FAIRY}, {400, 0}, {0, 0}, {0, 0}},
           Case{12398280, {.race = RACE_FAIRY}, {400, 400}, {400, 400}, {0, 0}},
           Case{12398280, {.race = RACE_WARRIOR}, {400, 400}, {0, 0}, {0, 0}},
           Case{25795273, {.level = 2}, {-1500, -1500}, {-600, -600}, {-600, -600}},
           Case{25795273,
                {.type = TYPE_XYZ, .level = 1},
                {-1500, -1500},
                {-300, -300},
                {-300, -300}},
           Case{28470714, {.attribute = ATTRIBUTE_WIND}, {500, 0}, {500, 0}, {500, 0}},
           Case{28470714, {.attribute = ATTRIBUTE_EARTH}, {500, 0}, {-400, 0}, {-400, 0}},
       }) {
    SCOPED_TRACE(test.code);
    Board board;
    // The card waits in the hand so that the monsters can be read unchanged first. Any later
    // difference then comes from its arrival.
    Card card = board.Place(me, LOCATION_HAND, test.code);
    Card mine = board.Place(me, LOCATION_MZONE, test.monster);
    Card theirs = board.Place(opponent, LOCATION_MZONE, test.monster);
    EXPECT_EQ(ChangeOf(mine), Change(0, 0));
    board.SummonByEffect(card).Resolve();
    EXPECT_EQ(ChangeOf(card), test.itself);
    EXPECT_EQ(ChangeOf(mine), test.mine);
    EXPECT_EQ(ChangeOf(theirs), test.theirs);
  }
}

TEST(LastingStatistics, CompanyKeepsAttacksAway) {
  struct Case {
    Passcode code;
    Plain company;
    Lying lying;
    bool shielded;
  };
  for (const Case& test : {
           // The rows differ in what counts as company: a face-down monster of no kind is enough
           // for the first card, the second needs a face-up Fairy that does not share its own
           // code, and the third needs a Fiend.
           Case{10375182, {}, kSet, true},
           Case{12398280, {.race = RACE_FAIRY}, {}, true},
           Case{12398280, {.race = RACE_FAIRY}, kSet, false},
           Case{12398280, {.alias = 12398280, .race = RACE_FAIRY}, {}, false},
           Case{18590133, {.race = RACE_FIEND}, {}, true},
           Case{18590133, {}, {}, false},
       }) {
    SCOPED_TRACE(test.code);
    Board board;
    // The attacker has the race of the company, which shows that such a monster on the other side
    // of the field shields nothing.
    Card attacker = board.Place(me, LOCATION_MZONE, {.race = test.company.race});
    Card card = board.Place(opponent, LOCATION_MZONE, test.code);
    board.ToBattlePhase().Resolve();
    // The card must be open to attack while it stands alone, or the check after the company
    // arrives would prove nothing.
    EXPECT_TRUE(attacker.GetAttackableTarget().monsters.IsContains(card));
    board.Place(opponent, LOCATION_MZONE, test.company, test.lying);
    EXPECT_EQ(attacker.GetAttackableTarget().monsters.IsContains(card), !test.shielded);
  }
}

TEST(LastingStatistics, OnlyADirectAttackIsStronger) {
  for (bool direct : {true, false}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 11460577);
    // An empty Card stands for a direct attack. Otherwise the target has 0 ATK, so the damage
    // equals the attacker's full ATK in both cases and the 500 is the only difference.
    Card target = direct ? Card() : board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    board.Attack(card, target).Resolve();
    EXPECT_EQ(8000 - Duel::GetLP(opponent), card.GetTextAttack() + (direct ? 500 : 0));
    EXPECT_EQ(ChangeOf(card), Change(0, 0));
  }
}

// Banished and returned by the cost of its own trigger at the start of the Damage Step of its
// direct attack, the card is a new card and no attacker, though the battle still names it: it gains
// nothing for the rest of that Damage Step.
TEST(LastingStatistics, TheDirectAttackerThatCameBackANewCardGainsNothing) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 11460577);
  board.MovesItselfOn(card, EVENT_BATTLE_START, BanishAndReturnItself, /*forced=*/true);
  board.Attack(card)
      .Inspect([&] {
        // ASSERT_TRUE leaves only this lambda when it fails, and the duel goes on to Resolve.
        ASSERT_TRUE(Duel::IsDamageStep() && card.IsLocation(LOCATION_MZONE));
        EXPECT_EQ(card.GetAttack(), card.GetTextAttack());
      })
      .Resolve();
  // Untouched life points show that the returned card also deals no battle damage.
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(LastingStatistics, TheGainLastsWhileTheOpposingMonsterIsInAnExtraMonsterZone) {
  for (Location zone : {LOCATION_EMZONE, LOCATION_MZONE}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 18000338);
    Card target = board.Place(opponent, zone, {.type = TYPE_FUSION});
    // The five cards take places 0 to 4, so a target sent to this pile gets 5, which is also the
    // sequence of an Extra Monster Zone. A check of the sequence without the location would then
    // keep the gain alive.
    board.Fill(opponent, LOCATION_GRAVE, 5);  // a place in the pile is no zone number
    std::vector<Change> seen;
    for (EventCode event : {EVENT_ATTACK_ANNOUNCE, EVENT_BATTLED, EVENT_DAMAGE_STEP_END}) {
      DuelWatcher(card, event)
          .SetOperation([&](Effect) { seen.push_back(ChangeOf(card)); })
          .RegisterFor(me);
    }
    board.Attack(card, target).Resolve();
    int gain = zone == LOCATION_EMZONE ? 800 : 0;
    // Comparing the whole list also fixes its length, so each of the three events must be seen
    // exactly once and in this order.
    EXPECT_EQ(seen, (std::vector<Change>{{0, 0}, {gain, gain}, {0, 0}}));
  }
}

// The opposing monster banished and put back into its Extra Monster Zone during damage calculation
// is a new card that this one no longer battles: no gain for the rest of that window.
TEST(LastingStatistics, NoGainAgainstAMonsterThatCameBackANewCard) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 18000338);
  Card holder = board.Place(me, LOCATION_MZONE);
  Card target = board.Place(opponent, LOCATION_EMZONE, {.type = TYPE_FUSION, .attack = 0});
  BanishesAndReturnsBeforeDamageCalculation(holder, target);
  // Both flags are needed for the trap to be usable during damage calculation, where its condition
  // takes the reading.
  Card trap =
      board.PlaceQuick(opponent, TYPE_TRAP, {}, EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL);
  // Stays empty if the awaited moment never comes, so the final comparison fails instead of
  // passing unnoticed.
  std::optional<Change> seen;
  board.ToBattlePhase().Resolve();
  board.Attack(card, target)
      .RespondWhen([] { return Duel::IsPhase(PHASE_DAMAGE_CAL); }, holder)
      .By(opponent)
      .RespondWhen(
          [&] {
            if (!Duel::IsPhase(PHASE_DAMAGE_CAL) || target.IsRelateToBattle()) return false;
            // The target has to be back in the Extra Monster Zone, or the missing gain could be
            // due to its place and not to its being a new card.
            EXPECT_TRUE(target.IsInExtraMZone());
            seen = ChangeOf(card);
            return true;
          },
          trap)
      .Resolve();
  EXPECT_EQ(seen, (Change{0, 0}));
}

TEST(LastingStatistics, EachZoneGivesItsOwnEffect) {
  for (int zone = 0; zone < 5; ++zone) {
    SCOPED_TRACE(zone);
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 15419596, {.sequence = zone});
    Card facing =
        board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT}, {.sequence = 4 - zone});
    Card aside = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    Card trap =
        board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS}, {.sequence = zone});
    // Gives all four cards something to activate, so that a refusal can only come from the zone's
    // effect.
    for (Card c : {facing, aside, trap, card}) Quick(c, LOCATION_ONFIELD).Register();
    EXPECT_EQ(ChangeOf(card), zone == 0 ? Change(1000, 1000) : Change(0, 0));
    EXPECT_EQ(board.CanActivate(facing), zone != 1 && zone != 3);
    for (Card c : {aside, trap, card}) EXPECT_TRUE(board.CanActivate(c));
    board.Attack(card, facing).Resolve();
    EXPECT_EQ(board.CanAttack(card), zone == 4);
    board
        .Do(opponent,
            [&](const Call& call) {
              EXPECT_EQ(card.IsCanBeEffectTarget(call.e), zone != 2);
              // Destroy returns how many cards it destroyed, so 0 or 1 can be compared with the
              // condition.
              EXPECT_EQ(Duel::Destroy(card, REASON_EFFECT), zone != 2);
            })
        .Resolve();
    // In zone 2 the card outlived the opponent's effect, and its destruction by my own shows that
    // the protection is only against the opponent.
    if (zone == 2) board.Destroy(me, card).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  }
}

// Tribute Summons the card whose Tributes choose its effects.
Card SummonWith(Board& board, Passcode first, Passcode second) {
  Card card = board.Place(me, LOCATION_HAND, 20529766);
  board.Place(me, LOCATION_MZONE, {.alias = first});
  board.Place(me, LOCATION_MZONE, {.alias = second});
  board.Summon(card).Resolve();
  return card;
}

// Gives `source` an effect that targets and destroys those cards, and plays it.
void DestroyAsTargets(Board& board, Card source, Group targets) {
  Ignition(source, LOCATION_ONFIELD)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget([=](const Call& call) {
        // A probe only asks whether the effect could be used, so it must not set targets.
        if (!call.IsProbe()) Duel::SetTargetCard(targets);
        return true;
      })
      .SetOperation([=](Effect) { Duel::Destroy(targets, REASON_EFFECT); })
      .Register();
  board.Activate(source).Resolve();
}

TEST(LastingStatistics, TributesChooseTheGains) {
  struct Case {
    Passcode first, second;
    int attack;
    bool pierces, negates;
  };
  // The next test gets the same 1000 from 63142001 with a nameless Tribute, so in the first row
  // that gain does not depend on the other one.
  for (const Case& test :
       {Case{55401221, 63142001, 1000, false, true}, Case{19733961, 0, 0, true, false}}) {
    Board board;
    Card card = SummonWith(board, test.first, test.second);
    EXPECT_EQ(ChangeOf(card), Change(test.attack, 0));
    EXPECT_EQ(card.GetEffectCount(3682106), test.negates ? 2 : 1);
    // The target is in Defense Position, so the opponent loses life points only if the attack
    // pierces.
    board.Attack(card, board.Place(opponent, LOCATION_MZONE, {}, kSet)).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent) < 8000, test.pierces);
    // An Ignition Effect needs a Main Phase, and the attack has moved the turn past the first one.
    board.ToMainPhase2().Resolve();
    DestroyAsTargets(board, board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS}),
                     card);
    EXPECT_EQ(card.IsLocation(LOCATION_MZONE), test.negates);
  }
}

// A Tribute Summon that Tributes nothing runs no material check: the Tributes of an earlier summon
// of the card choose nothing for it.
TEST(LastingStatistics, TheTributesOfAnEarlierSummonChooseNothing) {
  Board board;
  Card card = SummonWith(board, 63142001, 0);
  ASSERT_EQ(ChangeOf(card), Change(1000, 0));
  board.SendToHand(me, card).Resolve();
  // Two turn ends bring the turn back to me, with a new Normal Summon for the card.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  SingleEffect(card, EFFECT_SUMMON_PROC).SetValue(SUMMON_TYPE_TRIBUTE).Register();
  board.Summon(card).Resolve();
  // The second summon must still count as a Tribute Summon, or the missing gain would not show
  // that old Tributes are ignored.
  ASSERT_TRUE(card.IsLocation(LOCATION_MZONE) && card.IsTributeSummoned());
  EXPECT_EQ(ChangeOf(card), Change(0, 0));
}

TEST(LastingStatistics, MonsterEffectsAndEffectsWithFurtherTargetsAreNotNegated) {
  for (bool monster : {true, false}) {
    Board board;
    Card card = SummonWith(board, 55401221, 0);
    Card source = monster ? board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT})
                          : board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    // Each case breaks one condition: a monster's effect with the card as its only target, or a
    // Spell's effect that targets the card and the Spell itself.
    Group targets = monster ? Group(card) : Group::FromCards({card, source});
    DestroyAsTargets(board, source, targets);
    EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  }
}

TEST(LastingStatistics, ControlOfThePlantCannotBeTaken) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 20546916);
  board.Do(opponent, [&](const Call&) { Duel::GetControl(card, opponent); }).Resolve();
  EXPECT_TRUE(card.IsControler(me));
}

TEST(LastingStatistics, EveryEquipCountsButOnlyYoursAreProtected) {
  const Plain kEquip = {.type = TYPE_SPELL | TYPE_EQUIP};
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 29330706);
  Card mine = board.Equip(board.Place(me, LOCATION_SZONE, kEquip), card);
  Card theirs = board.Equip(board.Place(opponent, LOCATION_SZONE, kEquip), card);
  Card other = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  EXPECT_EQ(ChangeOf(card), Change(1000, 0));
  // One effect hits all three at once. My other Spell falls, so the protection covers my Equip
  // Cards and not all my Spells, and the one equip left accounts for 500 of the earlier 1000.
  board.Destroy(opponent, Group::FromCards({mine, theirs, other})).Resolve();
  EXPECT_TRUE(mine.IsOnField());
  EXPECT_FALSE(theirs.IsOnField() || other.IsOnField());
  EXPECT_EQ(ChangeOf(card), Change(500, 0));
}

}  // namespace
