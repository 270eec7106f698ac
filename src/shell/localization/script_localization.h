/*
 * Holds the game's text keys twice: as static functions that callers use by name, and as an array
 * of the same names that code can walk. An accessor passes its own name to Term as a literal and
 * hands back the reference Term returns, so control runs from caller to accessor to Term and the
 * text comes straight back. Nothing is stored between calls and no object is needed. The accessors
 * are useful only once a lookup is active, so that step has to come before any text is shown. The
 * array is tied to the functions by spelling and order alone, which the compiler does not compare.
 */
#pragma once
// Every term of the game's texts as a named accessor, so that code names a
// text by a symbol the compiler checks. Each call asks the active lookup
// anew, so a language switch shows at the next call. Written by a script from
// the term list; keep one accessor per term when adding to it.

#include <string>
#include <string_view>

namespace shell {

// The struct has no data members, and its functions are static, so it serves as a named scope and
// is called as ScriptLocalization::day(). Accessor bodies stand inside the class, which makes them
// implicitly inline, so the header may be included from many source files without duplicate
// definitions. Avoid setting a namespace-scope string from an accessor: such initialisers normally
// run before main, when a lookup may not be active yet, and the copy would stay empty afterwards.
struct ScriptLocalization {
    // The active lookup's text of `term`; empty, with an error in the log, before a lookup is active.
    static const std::string& Term(std::string_view term);

    // The literal becomes a string_view by counting its characters, with no copy or allocation,
    // and it has static storage, so the view stays valid however long Term uses it. The return
    // type is a reference: `const std::string& s = ...` refers to the string Term handed out,
    // while `std::string s = ...` takes a copy that later changes of the lookup cannot touch. This
    // accessor has position 0, so kTerms[0] must be the same name.
    static const std::string& achi_make_many_baba() { return Term("achi_make_many_baba"); }
    // The title key is the base key plus "_title". From here to task_use_some_tool_title the terms
    // come in such pairs, base first, so in kTerms the base has an even position and its title the
    // next odd one: 0 and 1 here, 200 and 201 for the last pair. That makes 101 pairs. Putting a
    // single term among them would shift the later pairs and break code that steps by two.
    static const std::string& achi_make_many_baba_title() { return Term("achi_make_many_baba_title"); }
    static const std::string& achi_make_many_baomihua() { return Term("achi_make_many_baomihua"); }
    static const std::string& achi_make_many_baomihua_title() { return Term("achi_make_many_baomihua_title"); }
    static const std::string& achi_make_many_baozaifan() { return Term("achi_make_many_baozaifan"); }
    static const std::string& achi_make_many_baozaifan_title() { return Term("achi_make_many_baozaifan_title"); }
    static const std::string& achi_make_many_baozi() { return Term("achi_make_many_baozi"); }
    static const std::string& achi_make_many_baozi_title() { return Term("achi_make_many_baozi_title"); }
    static const std::string& achi_make_many_bozaigao() { return Term("achi_make_many_bozaigao"); }
    static const std::string& achi_make_many_bozaigao_title() { return Term("achi_make_many_bozaigao_title"); }
    static const std::string& achi_make_many_changfen() { return Term("achi_make_many_changfen"); }
    static const std::string& achi_make_many_changfen_title() { return Term("achi_make_many_changfen_title"); }
    static const std::string& achi_make_many_chaocai() { return Term("achi_make_many_chaocai"); }
    static const std::string& achi_make_many_chaocai_title() { return Term("achi_make_many_chaocai_title"); }
    static const std::string& achi_make_many_chaofan() { return Term("achi_make_many_chaofan"); }
    static const std::string& achi_make_many_chaofan_title() { return Term("achi_make_many_chaofan_title"); }
    static const std::string& achi_make_many_chaomian() { return Term("achi_make_many_chaomian"); }
    static const std::string& achi_make_many_chaomian_title() { return Term("achi_make_many_chaomian_title"); }
    static const std::string& achi_make_many_chaoshou() { return Term("achi_make_many_chaoshou"); }
    static const std::string& achi_make_many_chaoshou_title() { return Term("achi_make_many_chaoshou_title"); }
    static const std::string& achi_make_many_chengzhi() { return Term("achi_make_many_chengzhi"); }
    static const std::string& achi_make_many_chengzhi_title() { return Term("achi_make_many_chengzhi_title"); }
    // Here dangao is written as one word, while the terms on the use of the item write dan_gao, as
    // in achi_use_dan_gao and prop_dan_gao. The same split holds for jianbing and jian_bing,
    // tanghua and tang_hua, and doujiang and dou_jiang. A key joined together at run time from one
    // spelling does not produce the other, so take each part from the group it belongs to.
    static const std::string& achi_make_many_dangao() { return Term("achi_make_many_dangao"); }
    static const std::string& achi_make_many_dangao_title() { return Term("achi_make_many_dangao_title"); }
    static const std::string& achi_make_many_danhonggao() { return Term("achi_make_many_danhonggao"); }
    static const std::string& achi_make_many_danhonggao_title() { return Term("achi_make_many_danhonggao_title"); }
    static const std::string& achi_make_many_danzai() { return Term("achi_make_many_danzai"); }
    static const std::string& achi_make_many_danzai_title() { return Term("achi_make_many_danzai_title"); }
    static const std::string& achi_make_many_doujiang() { return Term("achi_make_many_doujiang"); }
    static const std::string& achi_make_many_doujiang_title() { return Term("achi_make_many_doujiang_title"); }
    // This pair sits in name order between doujiang and gqmx, at positions 30 and 31, and has the
    // same form as its neighbours. Code that gathers keys by the prefix achi_make_many_ therefore
    // receives it with the rest: 56 pairs, 112 names in all, this one included.
    static const std::string& achi_make_many_food() { return Term("achi_make_many_food"); }
    static const std::string& achi_make_many_food_title() { return Term("achi_make_many_food_title"); }
    static const std::string& achi_make_many_gqmx() { return Term("achi_make_many_gqmx"); }
    static const std::string& achi_make_many_gqmx_title() { return Term("achi_make_many_gqmx_title"); }
    static const std::string& achi_make_many_huoguo() { return Term("achi_make_many_huoguo"); }
    static const std::string& achi_make_many_huoguo_title() { return Term("achi_make_many_huoguo_title"); }
    // Names that begin alike are close together here: jianbing, jiangnaicha and jianjiao differ
    // first at their fifth letter. They are ordered by that letter, b before g before j, and a new
    // pair in this group keeps the order by going in at its place, with its two names put at the
    // same place in kTerms.
    static const std::string& achi_make_many_jianbing() { return Term("achi_make_many_jianbing"); }
    static const std::string& achi_make_many_jianbing_title() { return Term("achi_make_many_jianbing_title"); }
    static const std::string& achi_make_many_jiangnaicha() { return Term("achi_make_many_jiangnaicha"); }
    static const std::string& achi_make_many_jiangnaicha_title() { return Term("achi_make_many_jiangnaicha_title"); }
    static const std::string& achi_make_many_jianjiao() { return Term("achi_make_many_jianjiao"); }
    static const std::string& achi_make_many_jianjiao_title() { return Term("achi_make_many_jianjiao_title"); }
    static const std::string& achi_make_many_kafei() { return Term("achi_make_many_kafei"); }
    static const std::string& achi_make_many_kafei_title() { return Term("achi_make_many_kafei_title"); }
    // The key extends achi_make_many_kafei with digits, so a test that a name starts with the
    // shorter key matches four names: both bases and both titles. Compare whole keys. The order is
    // also not that of a plain character sort, because '1' sorts before '_' and would put kafei12
    // ahead of kafei_title, whereas here each title directly follows its base.
    static const std::string& achi_make_many_kafei12() { return Term("achi_make_many_kafei12"); }
    static const std::string& achi_make_many_kafei12_title() { return Term("achi_make_many_kafei12_title"); }
    // The key contains baozi, which is a key part of its own further up, so a search for that text
    // inside names finds both pairs. The guide terms write this word as kao_bao_zi, with
    // underscores, and are not found by a search for kaobaozi.
    static const std::string& achi_make_many_kaobaozi() { return Term("achi_make_many_kaobaozi"); }
    static const std::string& achi_make_many_kaobaozi_title() { return Term("achi_make_many_kaobaozi_title"); }
    static const std::string& achi_make_many_kaochang() { return Term("achi_make_many_kaochang"); }
    static const std::string& achi_make_many_kaochang_title() { return Term("achi_make_many_kaochang_title"); }
    static const std::string& achi_make_many_kaochuan() { return Term("achi_make_many_kaochuan"); }
    static const std::string& achi_make_many_kaochuan_title() { return Term("achi_make_many_kaochuan_title"); }
    static const std::string& achi_make_many_lengmian() { return Term("achi_make_many_lengmian"); }
    static const std::string& achi_make_many_lengmian_title() { return Term("achi_make_many_lengmian_title"); }
    static const std::string& achi_make_many_luosifen() { return Term("achi_make_many_luosifen"); }
    static const std::string& achi_make_many_luosifen_title() { return Term("achi_make_many_luosifen_title"); }
    static const std::string& achi_make_many_lvdougao() { return Term("achi_make_many_lvdougao"); }
    static const std::string& achi_make_many_lvdougao_title() { return Term("achi_make_many_lvdougao_title"); }
    static const std::string& achi_make_many_malatang() { return Term("achi_make_many_malatang"); }
    static const std::string& achi_make_many_malatang_title() { return Term("achi_make_many_malatang_title"); }
    static const std::string& achi_make_many_maodou() { return Term("achi_make_many_maodou"); }
    static const std::string& achi_make_many_maodou_title() { return Term("achi_make_many_maodou_title"); }
    static const std::string& achi_make_many_mianbao() { return Term("achi_make_many_mianbao"); }
    static const std::string& achi_make_many_mianbao_title() { return Term("achi_make_many_mianbao_title"); }
    static const std::string& achi_make_many_mianhuatang() { return Term("achi_make_many_mianhuatang"); }
    static const std::string& achi_make_many_mianhuatang_title() { return Term("achi_make_many_mianhuatang_title"); }
    static const std::string& achi_make_many_mixian() { return Term("achi_make_many_mixian"); }
    static const std::string& achi_make_many_mixian_title() { return Term("achi_make_many_mixian_title"); }
    static const std::string& achi_make_many_naicha() { return Term("achi_make_many_naicha"); }
    static const std::string& achi_make_many_naicha_title() { return Term("achi_make_many_naicha_title"); }
    static const std::string& achi_make_many_nuomizi() { return Term("achi_make_many_nuomizi"); }
    static const std::string& achi_make_many_nuomizi_title() { return Term("achi_make_many_nuomizi_title"); }
    static const std::string& achi_make_many_pijiu() { return Term("achi_make_many_pijiu"); }
    static const std::string& achi_make_many_pijiu_title() { return Term("achi_make_many_pijiu_title"); }
    static const std::string& achi_make_many_roujiamo() { return Term("achi_make_many_roujiamo"); }
    static const std::string& achi_make_many_roujiamo_title() { return Term("achi_make_many_roujiamo_title"); }
    static const std::string& achi_make_many_shala() { return Term("achi_make_many_shala"); }
    static const std::string& achi_make_many_shala_title() { return Term("achi_make_many_shala_title"); }
    static const std::string& achi_make_many_shaokao() { return Term("achi_make_many_shaokao"); }
    static const std::string& achi_make_many_shaokao_title() { return Term("achi_make_many_shaokao_title"); }
    static const std::string& achi_make_many_soda() { return Term("achi_make_many_soda"); }
    static const std::string& achi_make_many_soda_title() { return Term("achi_make_many_soda_title"); }
    static const std::string& achi_make_many_suanmeitang() { return Term("achi_make_many_suanmeitang"); }
    static const std::string& achi_make_many_suanmeitang_title() { return Term("achi_make_many_suanmeitang_title"); }
    // A short key part is as complete as a long one: the accessor, the literal and the kTerms
    // entry must agree on these three letters. Since gqmx, sxc and zzb look little like their
    // neighbours, copying a nearby line to add a term and changing only part of it is easy to
    // overlook. The code still compiles when the literal names another term, and then shows that
    // term's text.
    static const std::string& achi_make_many_sxc() { return Term("achi_make_many_sxc"); }
    static const std::string& achi_make_many_sxc_title() { return Term("achi_make_many_sxc_title"); }
    static const std::string& achi_make_many_tanghua() { return Term("achi_make_many_tanghua"); }
    static const std::string& achi_make_many_tanghua_title() { return Term("achi_make_many_tanghua_title"); }
    static const std::string& achi_make_many_tanghulu() { return Term("achi_make_many_tanghulu"); }
    static const std::string& achi_make_many_tanghulu_title() { return Term("achi_make_many_tanghulu_title"); }
    static const std::string& achi_make_many_tiebanshao() { return Term("achi_make_many_tiebanshao"); }
    static const std::string& achi_make_many_tiebanshao_title() { return Term("achi_make_many_tiebanshao_title"); }
    static const std::string& achi_make_many_tudou() { return Term("achi_make_many_tudou"); }
    static const std::string& achi_make_many_tudou_title() { return Term("achi_make_many_tudou_title"); }
    static const std::string& achi_make_many_wanzitang() { return Term("achi_make_many_wanzitang"); }
    static const std::string& achi_make_many_wanzitang_title() { return Term("achi_make_many_wanzitang_title"); }
    static const std::string& achi_make_many_xuegao() { return Term("achi_make_many_xuegao"); }
    static const std::string& achi_make_many_xuegao_title() { return Term("achi_make_many_xuegao_title"); }
    static const std::string& achi_make_many_yinliao() { return Term("achi_make_many_yinliao"); }
    static const std::string& achi_make_many_yinliao_title() { return Term("achi_make_many_yinliao_title"); }
    static const std::string& achi_make_many_yumi() { return Term("achi_make_many_yumi"); }
    static const std::string& achi_make_many_yumi_title() { return Term("achi_make_many_yumi_title"); }
    static const std::string& achi_make_many_zaogao() { return Term("achi_make_many_zaogao"); }
    static const std::string& achi_make_many_zaogao_title() { return Term("achi_make_many_zaogao_title"); }
    static const std::string& achi_make_many_zhengdan() { return Term("achi_make_many_zhengdan"); }
    static const std::string& achi_make_many_zhengdan_title() { return Term("achi_make_many_zhengdan_title"); }
    static const std::string& achi_make_many_zhou() { return Term("achi_make_many_zhou"); }
    static const std::string& achi_make_many_zhou_title() { return Term("achi_make_many_zhou_title"); }
    static const std::string& achi_make_many_zibo() { return Term("achi_make_many_zibo"); }
    static const std::string& achi_make_many_zibo_title() { return Term("achi_make_many_zibo_title"); }
    // This is the last pair with the prefix achi_make_many_, at positions 110 and 111. The next
    // group follows without a gap, so a new pair at the end of this one moves every later name by
    // two. Code that remembers a term should therefore keep its name and not its position in
    // kTerms, above all where the value outlives the program run.
    static const std::string& achi_make_many_zzb() { return Term("achi_make_many_zzb"); }
    static const std::string& achi_make_many_zzb_title() { return Term("achi_make_many_zzb_title"); }
    // The number belongs to the key and starts at 1. For n from 1 to 17 the base stands at
    // position 112 + 2 * (n - 1): 112 for 1, and 144 for 17. A counter from zero needs one added
    // before the key is built, as achi_shop_total_stars_0 is not a term. Prefix tests go wrong
    // here too: the name with 1 also begins those with 10 to 17, so with the titles 18 names
    // match.
    static const std::string& achi_shop_total_stars_1() { return Term("achi_shop_total_stars_1"); }
    static const std::string& achi_shop_total_stars_1_title() { return Term("achi_shop_total_stars_1_title"); }
    static const std::string& achi_shop_total_stars_2() { return Term("achi_shop_total_stars_2"); }
    static const std::string& achi_shop_total_stars_2_title() { return Term("achi_shop_total_stars_2_title"); }
    static const std::string& achi_shop_total_stars_3() { return Term("achi_shop_total_stars_3"); }
    static const std::string& achi_shop_total_stars_3_title() { return Term("achi_shop_total_stars_3_title"); }
    static const std::string& achi_shop_total_stars_4() { return Term("achi_shop_total_stars_4"); }
    static const std::string& achi_shop_total_stars_4_title() { return Term("achi_shop_total_stars_4_title"); }
    static const std::string& achi_shop_total_stars_5() { return Term("achi_shop_total_stars_5"); }
    static const std::string& achi_shop_total_stars_5_title() { return Term("achi_shop_total_stars_5_title"); }
    static const std::string& achi_shop_total_stars_6() { return Term("achi_shop_total_stars_6"); }
    static const std::string& achi_shop_total_stars_6_title() { return Term("achi_shop_total_stars_6_title"); }
    static const std::string& achi_shop_total_stars_7() { return Term("achi_shop_total_stars_7"); }
    static const std::string& achi_shop_total_stars_7_title() { return Term("achi_shop_total_stars_7_title"); }
    static const std::string& achi_shop_total_stars_8() { return Term("achi_shop_total_stars_8"); }
    static const std::string& achi_shop_total_stars_8_title() { return Term("achi_shop_total_stars_8_title"); }
    static const std::string& achi_shop_total_stars_9() { return Term("achi_shop_total_stars_9"); }
    static const std::string& achi_shop_total_stars_9_title() { return Term("achi_shop_total_stars_9_title"); }
    // Numbers run in counting order, so 10 follows 9. A character sort would put 10 before 2,
    // since '1' is less than '2'. For this reason kTerms is not sorted as strings, and
    // std::binary_search or std::lower_bound on it could miss names that are there. Scan it from
    // the start, or build a set or map from it if many names have to be checked.
    static const std::string& achi_shop_total_stars_10() { return Term("achi_shop_total_stars_10"); }
    static const std::string& achi_shop_total_stars_10_title() { return Term("achi_shop_total_stars_10_title"); }
    static const std::string& achi_shop_total_stars_11() { return Term("achi_shop_total_stars_11"); }
    static const std::string& achi_shop_total_stars_11_title() { return Term("achi_shop_total_stars_11_title"); }
    static const std::string& achi_shop_total_stars_12() { return Term("achi_shop_total_stars_12"); }
    static const std::string& achi_shop_total_stars_12_title() { return Term("achi_shop_total_stars_12_title"); }
    static const std::string& achi_shop_total_stars_13() { return Term("achi_shop_total_stars_13"); }
    static const std::string& achi_shop_total_stars_13_title() { return Term("achi_shop_total_stars_13_title"); }
    static const std::string& achi_shop_total_stars_14() { return Term("achi_shop_total_stars_14"); }
    static const std::string& achi_shop_total_stars_14_title() { return Term("achi_shop_total_stars_14_title"); }
    static const std::string& achi_shop_total_stars_15() { return Term("achi_shop_total_stars_15"); }
    static const std::string& achi_shop_total_stars_15_title() { return Term("achi_shop_total_stars_15_title"); }
    static const std::string& achi_shop_total_stars_16() { return Term("achi_shop_total_stars_16"); }
    static const std::string& achi_shop_total_stars_16_title() { return Term("achi_shop_total_stars_16_title"); }
    static const std::string& achi_shop_total_stars_17() { return Term("achi_shop_total_stars_17"); }
    static const std::string& achi_shop_total_stars_17_title() { return Term("achi_shop_total_stars_17_title"); }
    // The s is part of the key and starts a second count, so s1 and 1 are different terms with
    // different titles. The bases stand at 146 + 2 * (k - 1) for k from 1 to 5, which gives 146
    // for s1 and 154 for s5. Code that turns an id into a key has to choose the series first and
    // then the number: going on from 17 to 18 leads to no term.
    static const std::string& achi_shop_total_stars_s1() { return Term("achi_shop_total_stars_s1"); }
    static const std::string& achi_shop_total_stars_s1_title() { return Term("achi_shop_total_stars_s1_title"); }
    static const std::string& achi_shop_total_stars_s2() { return Term("achi_shop_total_stars_s2"); }
    static const std::string& achi_shop_total_stars_s2_title() { return Term("achi_shop_total_stars_s2_title"); }
    static const std::string& achi_shop_total_stars_s3() { return Term("achi_shop_total_stars_s3"); }
    static const std::string& achi_shop_total_stars_s3_title() { return Term("achi_shop_total_stars_s3_title"); }
    static const std::string& achi_shop_total_stars_s4() { return Term("achi_shop_total_stars_s4"); }
    static const std::string& achi_shop_total_stars_s4_title() { return Term("achi_shop_total_stars_s4_title"); }
    static const std::string& achi_shop_total_stars_s5() { return Term("achi_shop_total_stars_s5"); }
    static const std::string& achi_shop_total_stars_s5_title() { return Term("achi_shop_total_stars_s5_title"); }
    // The numbered series is over, and from here to achi_use_zhao_cai_mao_title come 13 pairs
    // whose keys are whole phrases, in name order within the group. They start at position 156.
    // The group as a whole does not continue the order of the earlier ones, since achi_earn sorts
    // before achi_make and achi_shop but stands after both.
    static const std::string& achi_earn_many_coin() { return Term("achi_earn_many_coin"); }
    static const std::string& achi_earn_many_coin_title() { return Term("achi_earn_many_coin_title"); }
    static const std::string& achi_endless_record() { return Term("achi_endless_record"); }
    static const std::string& achi_endless_record_title() { return Term("achi_endless_record_title"); }
    static const std::string& achi_finish_many_task() { return Term("achi_finish_many_task"); }
    static const std::string& achi_finish_many_task_title() { return Term("achi_finish_many_task_title"); }
    static const std::string& achi_finish_many_video() { return Term("achi_finish_many_video"); }
    static const std::string& achi_finish_many_video_title() { return Term("achi_finish_many_video_title"); }
    static const std::string& achi_get_many_zan() { return Term("achi_get_many_zan"); }
    static const std::string& achi_get_many_zan_title() { return Term("achi_get_many_zan_title"); }
    static const std::string& achi_lose_many_times() { return Term("achi_lose_many_times"); }
    static const std::string& achi_lose_many_times_title() { return Term("achi_lose_many_times_title"); }
    static const std::string& achi_service_many_customer() { return Term("achi_service_many_customer"); }
    static const std::string& achi_service_many_customer_title() { return Term("achi_service_many_customer_title"); }
    // The part after achi_use_ often matches a prop_ term: auto_send, dan_gao, li_ke_shu and
    // no_kao_hu appear in both groups. The match is not complete, so one key cannot be derived
    // from the other in general. achi_use_many_days and achi_use_zhao_cai_mao have no prop_
    // counterpart, and prop_double_coin has no achi_use_ one.
    static const std::string& achi_use_auto_send() { return Term("achi_use_auto_send"); }
    static const std::string& achi_use_auto_send_title() { return Term("achi_use_auto_send_title"); }
    static const std::string& achi_use_dan_gao() { return Term("achi_use_dan_gao"); }
    static const std::string& achi_use_dan_gao_title() { return Term("achi_use_dan_gao_title"); }
    static const std::string& achi_use_li_ke_shu() { return Term("achi_use_li_ke_shu"); }
    static const std::string& achi_use_li_ke_shu_title() { return Term("achi_use_li_ke_shu_title"); }
    static const std::string& achi_use_many_days() { return Term("achi_use_many_days"); }
    static const std::string& achi_use_many_days_title() { return Term("achi_use_many_days_title"); }
    static const std::string& achi_use_no_kao_hu() { return Term("achi_use_no_kao_hu"); }
    static const std::string& achi_use_no_kao_hu_title() { return Term("achi_use_no_kao_hu_title"); }
    static const std::string& achi_use_zhao_cai_mao() { return Term("achi_use_zhao_cai_mao"); }
    static const std::string& achi_use_zhao_cai_mao_title() { return Term("achi_use_zhao_cai_mao_title"); }
    // The task pairs begin at position 182, again base then title, and there are 10 of them. The
    // prefix task_ alone does not select them: task_finish_tips_title, the three task_gift_ terms,
    // task_item_finished and task_refresh_success share it, which makes 26 names. Code that wants
    // just the pairs should also require that the name plus "_title" is in the list.
    static const std::string& task_earn_some_coin() { return Term("task_earn_some_coin"); }
    static const std::string& task_earn_some_coin_title() { return Term("task_earn_some_coin_title"); }
    static const std::string& task_finish_some_video() { return Term("task_finish_some_video"); }
    static const std::string& task_finish_some_video_title() { return Term("task_finish_some_video_title"); }
    // The digit sits inside the key and is not a running number, as there is no such term with
    // another digit. It is fixed text in the name, so code that puts a different star count there
    // would ask Term for a name outside the list.
    static const std::string& task_get_some_3_star() { return Term("task_get_some_3_star"); }
    static const std::string& task_get_some_3_star_title() { return Term("task_get_some_3_star_title"); }
    static const std::string& task_get_some_zan() { return Term("task_get_some_zan"); }
    static const std::string& task_get_some_zan_title() { return Term("task_get_some_zan_title"); }
    static const std::string& task_make_some_food() { return Term("task_make_some_food"); }
    static const std::string& task_make_some_food_title() { return Term("task_make_some_food_title"); }
    static const std::string& task_pass_any_level() { return Term("task_pass_any_level"); }
    static const std::string& task_pass_any_level_title() { return Term("task_pass_any_level_title"); }
    static const std::string& task_service_any_customer() { return Term("task_service_any_customer"); }
    static const std::string& task_service_any_customer_title() { return Term("task_service_any_customer_title"); }
    static const std::string& task_use_coin_to_upgrade() { return Term("task_use_coin_to_upgrade"); }
    static const std::string& task_use_coin_to_upgrade_title() { return Term("task_use_coin_to_upgrade_title"); }
    static const std::string& task_use_some_diamond() { return Term("task_use_some_diamond"); }
    static const std::string& task_use_some_diamond_title() { return Term("task_use_some_diamond_title"); }
    static const std::string& task_use_some_tool() { return Term("task_use_some_tool"); }
    static const std::string& task_use_some_tool_title() { return Term("task_use_some_tool_title"); }
    // The pairs end here. This term and the four after it end in "_title" but have no base term:
    // there is no achi_reached_tips and no own, for example. Cutting the suffix off a name is
    // therefore valid only if the result is itself in kTerms. The position, 202, is even, so from
    // here on even and odd say nothing about whether a name is a title.
    static const std::string& achi_reached_tips_title() { return Term("achi_reached_tips_title"); }
    static const std::string& energy_time_title() { return Term("energy_time_title"); }
    static const std::string& own_title() { return Term("own_title"); }
    static const std::string& task_finish_tips_title() { return Term("task_finish_tips_title"); }
    static const std::string& upgrade_title() { return Term("upgrade_title"); }
    // Eight terms begin with confirm_, up to confirm_skip_story. An accessor only fetches the
    // wording: it asks the player nothing and carries no answer, so the code that shows the text
    // also has to handle the yes and the no. revive_confirm follows with the word at its end, and
    // a filter on the prefix does not catch it.
    static const std::string& confirm_delete_account() { return Term("confirm_delete_account"); }
    static const std::string& confirm_exchange_coin() { return Term("confirm_exchange_coin"); }
    static const std::string& confirm_exit_game() { return Term("confirm_exit_game"); }
    static const std::string& confirm_log_out() { return Term("confirm_log_out"); }
    // Three keys cover the rating texts, and the choice lies with the caller because the accessors
    // take no argument. confirm_rate_reward_gold is also the beginning of
    // confirm_rate_reward_gold_finish, so the two have to be told apart by the whole name and not
    // by a prefix test.
    static const std::string& confirm_rate_no_reward() { return Term("confirm_rate_no_reward"); }
    static const std::string& confirm_rate_reward_gold() { return Term("confirm_rate_reward_gold"); }
    static const std::string& confirm_rate_reward_gold_finish() { return Term("confirm_rate_reward_gold_finish"); }
    static const std::string& confirm_skip_story() { return Term("confirm_skip_story"); }
    // This term is apart from the other revive_ terms, which follow the prop_ group further down.
    // The prefix covers ten names in two places, so code that reads kTerms from the first match
    // and stops at the first name without the prefix would find only this one.
    static const std::string& revive_confirm() { return Term("revive_confirm"); }
    // From here the keys spell compound words with underscores, jian_bing where the achievement
    // terms have jianbing. The 19 guide_ terms are ordered by name and not by the course of the
    // tutorial: guide_add_you_tiao comes before guide_guo_jian_bing only because a sorts before g.
    // The order in which hints appear has to be set by the code that shows them.
    static const std::string& guide_add_jian_bing_dan() { return Term("guide_add_jian_bing_dan"); }
    static const std::string& guide_add_jian_bing_mian() { return Term("guide_add_jian_bing_mian"); }
    static const std::string& guide_add_you_tiao() { return Term("guide_add_you_tiao"); }
    static const std::string& guide_coin_important() { return Term("guide_coin_important"); }
    static const std::string& guide_endless_add_time() { return Term("guide_endless_add_time"); }
    static const std::string& guide_fill_pen_quan_tang() { return Term("guide_fill_pen_quan_tang"); }
    static const std::string& guide_guo_jian_bing() { return Term("guide_guo_jian_bing"); }
    static const std::string& guide_kao_hu_diu_qi() { return Term("guide_kao_hu_diu_qi"); }
    static const std::string& guide_kao_hu_ti_shi() { return Term("guide_kao_hu_ti_shi"); }
    static const std::string& guide_out_kao_bao_zi() { return Term("guide_out_kao_bao_zi"); }
    static const std::string& guide_send_dou_jiang() { return Term("guide_send_dou_jiang"); }
    static const std::string& guide_send_jian_bing() { return Term("guide_send_jian_bing"); }
    static const std::string& guide_shao_kao_fan_mian() { return Term("guide_shao_kao_fan_mian"); }
    static const std::string& guide_tang_hua_help_btn() { return Term("guide_tang_hua_help_btn"); }
    // The first text of this pair has no number and the second ends in _2. A loop that appends a
    // step number would ask for guide_tap_qi_qiu_1, which is not a term, so step 1 has to use the
    // bare key and step 2 the numbered one.
    static const std::string& guide_tap_qi_qiu() { return Term("guide_tap_qi_qiu"); }
    static const std::string& guide_tap_qi_qiu_2() { return Term("guide_tap_qi_qiu_2"); }
    static const std::string& guide_tap_src_kao_bao_zi() { return Term("guide_tap_src_kao_bao_zi"); }
    static const std::string& guide_tap_src_pen_cai() { return Term("guide_tap_src_pen_cai"); }
    static const std::string& guide_use_dan_gao() { return Term("guide_use_dan_gao"); }
    // The key is spelled conditon in the accessor, the literal and kTerms, and Term is given
    // exactly those letters. The compiler checks the first of the three only. Renaming the symbol
    // in an editor leaves the quoted name and the list as they were, so a change of spelling has
    // to be made in all three places and in the data that the lookup reads.
    static const std::string& level_conditon_no_abandon_tips() { return Term("level_conditon_no_abandon_tips"); }
    static const std::string& level_conditon_no_kao_hu_tips() { return Term("level_conditon_no_kao_hu_tips"); }
    // This key has timeout as one word, while the matching revive reason has time_out. In the same
    // way no_abandon here stands beside abandon there. A failed condition therefore needs an
    // explicit mapping to its revive text, since neither key can be made from the other by
    // swapping the prefix.
    static const std::string& level_conditon_no_timeout_tips() { return Term("level_conditon_no_timeout_tips"); }
    // Unlike the three condition terms before it, this one has no _tips at its end. Code that
    // builds condition keys as prefix, kind and _tips must treat the time limit as a separate
    // case, or it asks for level_conditon_time_limit_tips, which is not listed.
    static const std::string& level_conditon_time_limit() { return Term("level_conditon_time_limit"); }
    static const std::string& level_diamond_reward_tips() { return Term("level_diamond_reward_tips"); }
    static const std::string& level_locked_tips() { return Term("level_locked_tips"); }
    static const std::string& level_reach() { return Term("level_reach"); }
    // The three target texts share the form level_target_, kind, _tips, with coin, food_count and
    // zan as kinds. The accessor takes no amount, so a number that is to appear with the text has
    // to be added by the caller after the lookup.
    static const std::string& level_target_coin_tips() { return Term("level_target_coin_tips"); }
    static const std::string& level_target_food_count_tips() { return Term("level_target_food_count_tips"); }
    static const std::string& level_target_zan_tips() { return Term("level_target_zan_tips"); }
    static const std::string& level_to_unlock() { return Term("level_to_unlock"); }
    static const std::string& new_customer() { return Term("new_customer"); }
    // Five props follow, each as a name and then the same key with _detail. This is the pairing of
    // the achievements with another suffix, so code that looks for _title finds nothing here. The
    // pairs start at position 247, which is odd, so here the name has the odd position and its
    // detail the even one.
    static const std::string& prop_auto_send() { return Term("prop_auto_send"); }
    static const std::string& prop_auto_send_detail() { return Term("prop_auto_send_detail"); }
    static const std::string& prop_dan_gao() { return Term("prop_dan_gao"); }
    static const std::string& prop_dan_gao_detail() { return Term("prop_dan_gao_detail"); }
    static const std::string& prop_double_coin() { return Term("prop_double_coin"); }
    static const std::string& prop_double_coin_detail() { return Term("prop_double_coin_detail"); }
    static const std::string& prop_li_ke_shu() { return Term("prop_li_ke_shu"); }
    static const std::string& prop_li_ke_shu_detail() { return Term("prop_li_ke_shu_detail"); }
    static const std::string& prop_no_kao_hu() { return Term("prop_no_kao_hu"); }
    static const std::string& prop_no_kao_hu_detail() { return Term("prop_no_kao_hu_detail"); }
    // The revive texts fall into two sets: this and the next two say what is offered, and the five
    // with revive_reason_ say why play stopped, with revive_no_condition between them. The offer
    // and the reason are fetched by separate calls, so the caller must choose both from the same
    // event for them to fit together. revive_more_time is also the start of
    // revive_more_time_endless, which matters to a prefix test.
    static const std::string& revive_more_customer() { return Term("revive_more_customer"); }
    static const std::string& revive_more_time() { return Term("revive_more_time"); }
    static const std::string& revive_more_time_endless() { return Term("revive_more_time_endless"); }
    static const std::string& revive_no_condition() { return Term("revive_no_condition"); }
    static const std::string& revive_reason_abandon() { return Term("revive_reason_abandon"); }
    static const std::string& revive_reason_kao_hu() { return Term("revive_reason_kao_hu"); }
    static const std::string& revive_reason_no_customer() { return Term("revive_reason_no_customer"); }
    // no_time and time_out are two separate reasons, although the names are close. Code that maps
    // a game result to a text has to keep them apart, because nothing in the accessors or in
    // Term's signature would show a mix-up: both are valid names and both return a string.
    static const std::string& revive_reason_no_time() { return Term("revive_reason_no_time"); }
    static const std::string& revive_reason_time_out() { return Term("revive_reason_time_out"); }
    // The parts count from 1 to 6, so a page index i from zero maps to i + 1: index 0 gives part 1
    // and index 5 gives part 6. The last valid index is 5. The spelling lauch is part of all six
    // keys and has to be kept when a key is built from text.
    static const std::string& lauch_story_1() { return Term("lauch_story_1"); }
    static const std::string& lauch_story_2() { return Term("lauch_story_2"); }
    static const std::string& lauch_story_3() { return Term("lauch_story_3"); }
    static const std::string& lauch_story_4() { return Term("lauch_story_4"); }
    static const std::string& lauch_story_5() { return Term("lauch_story_5"); }
    static const std::string& lauch_story_6() { return Term("lauch_story_6"); }
    static const std::string& pause_page_quit() { return Term("pause_page_quit"); }
    static const std::string& pause_page_resume() { return Term("pause_page_resume"); }
    static const std::string& setting_page_language() { return Term("setting_page_language"); }
    // A language switch changes what later calls return, but not strings that a label has already
    // copied. For an open page to follow the switch, the code behind it has to call its accessors
    // again and set the labels anew.
    static const std::string& setting_set_language_tips() { return Term("setting_set_language_tips"); }
    // The three gift texts stand for one state each: it can be opened, it is not reached yet, or
    // it has been opened. They are in name order, which is not the order in which a gift passes
    // through the states, so a state number must not be used as an offset from this term.
    static const std::string& task_gift_can_open() { return Term("task_gift_can_open"); }
    static const std::string& task_gift_not_reach() { return Term("task_gift_not_reach"); }
    static const std::string& task_gift_opened() { return Term("task_gift_opened"); }
    static const std::string& task_item_finished() { return Term("task_item_finished"); }
    static const std::string& task_refresh_success() { return Term("task_refresh_success"); }
    // Both share series and the rating tips that follow have two texts each, numbered 1 and 2. To
    // pick one from a value of 0 or 1, add one first: 0 leads to _1 and 1 to _2. The content and
    // tips keys are not linked by the code, so a caller that wants matching ones must use the same
    // number for both.
    static const std::string& share_content_1() { return Term("share_content_1"); }
    static const std::string& share_content_2() { return Term("share_content_2"); }
    static const std::string& share_tips_1() { return Term("share_tips_1"); }
    static const std::string& share_tips_2() { return Term("share_tips_2"); }
    static const std::string& rate_tips_1() { return Term("rate_tips_1"); }
    static const std::string& rate_tips_2() { return Term("rate_tips_2"); }
    static const std::string& change_type_coin() { return Term("change_type_coin"); }
    static const std::string& change_type_productivity() { return Term("change_type_productivity"); }
    static const std::string& energy_full_tips() { return Term("energy_full_tips"); }
    static const std::string& infinite_energy() { return Term("infinite_energy"); }
    // The whole key is this one word, and it is also the beginning of three other terms, so a
    // search for names that start with it returns four. Only a comparison of the full name selects
    // this text.
    static const std::string& unlock() { return Term("unlock"); }
    // The keys for hidden and ordinary stores differ in more than one word: this has star_tips,
    // the next has stars_count_tips. Adding or dropping hidden_ in a string does not turn one into
    // the other, so the caller should branch between the two accessors.
    static const std::string& unlock_hidden_store_star_tips() { return Term("unlock_hidden_store_star_tips"); }
    static const std::string& unlock_store_stars_count_tips() { return Term("unlock_store_stars_count_tips"); }
    static const std::string& unlock_store_success() { return Term("unlock_store_success"); }
    // The spelling upgrage is the one looked up, and it differs from upgrade_title above. A search
    // of the code for upgrade does not find this term, which is worth knowing when all texts of
    // that screen are to be changed.
    static const std::string& upgrage_max_level() { return Term("upgrage_max_level"); }
    static const std::string& day() { return Term("day"); }
    // Short names such as day, left and minute cause no clash, because they live inside the struct
    // and are reached through its name. A bare left in code with `using namespace std` would be
    // the stream manipulator std::left and not this text, so keep the qualifier.
    static const std::string& left() { return Term("left"); }
    static const std::string& minute() { return Term("minute"); }
    // In this term and the next, tips is at the end, and from tips_come_soon on it is at the
    // front. The two forms are not interchangeable: tips_asset_error is not a term. Selecting on
    // the prefix tips_ gives the 36 names from there to the end and leaves these out.
    static const std::string& asset_error_tips() { return Term("asset_error_tips"); }
    static const std::string& loading_ad_tips() { return Term("loading_ad_tips"); }
    static const std::string& tips_come_soon() { return Term("tips_come_soon"); }
    static const std::string& tips_copy_success() { return Term("tips_copy_success"); }
    static const std::string& tips_delete_account_suc() { return Term("tips_delete_account_suc"); }
    static const std::string& tips_delete_confirm_fail() { return Term("tips_delete_confirm_fail"); }
    // This key is the start of the next one, tips_endless_prop_attention, just as
    // tips_start_rush_time is of its _night form. They are separate texts, and no accessor falls
    // back from the longer key to the shorter, so the caller decides which applies.
    static const std::string& tips_endless_prop() { return Term("tips_endless_prop"); }
    static const std::string& tips_endless_prop_attention() { return Term("tips_endless_prop_attention"); }
    static const std::string& tips_game_restore_success() { return Term("tips_game_restore_success"); }
    static const std::string& tips_hidden_store_no_name() { return Term("tips_hidden_store_no_name"); }
    static const std::string& tips_hint_login() { return Term("tips_hint_login"); }
    static const std::string& tips_install_kelvra() { return Term("tips_install_kelvra"); }
    // Four terms begin with tips_log_ and two more with tips_login_. The underscore after log
    // keeps them apart: a filter without it finds six names, with it four. tips_log_in and
    // tips_login_gamecenter are thus in different groups even though they read alike.
    static const std::string& tips_log_cancel() { return Term("tips_log_cancel"); }
    static const std::string& tips_log_error() { return Term("tips_log_error"); }
    static const std::string& tips_log_in() { return Term("tips_log_in"); }
    static const std::string& tips_log_out() { return Term("tips_log_out"); }
    // The plain key and the one ending in _android are both present in every build, since no
    // platform test surrounds them. Choosing between them is up to the caller, and calling the
    // plain one on Android does not switch to the other.
    static const std::string& tips_login_gamecenter() { return Term("tips_login_gamecenter"); }
    static const std::string& tips_login_gamecenter_android() { return Term("tips_login_gamecenter_android"); }
    static const std::string& tips_n1_no_name() { return Term("tips_n1_no_name"); }
    static const std::string& tips_n1_time_limite() { return Term("tips_n1_time_limite"); }
    static const std::string& tips_need_goto_update() { return Term("tips_need_goto_update"); }
    static const std::string& tips_network_retry() { return Term("tips_network_retry"); }
    // A shortage of dan_gao has its own key and does not follow the tips_not_enough_ form used for
    // coin, diamond, energy and prop. Building the key from that prefix and an item name works for
    // these four kinds only, so this case needs its own branch.
    static const std::string& tips_no_dan_gao_can_use() { return Term("tips_no_dan_gao_can_use"); }
    static const std::string& tips_no_network() { return Term("tips_no_network"); }
    static const std::string& tips_not_enough_coin() { return Term("tips_not_enough_coin"); }
    static const std::string& tips_not_enough_diamond() { return Term("tips_not_enough_diamond"); }
    static const std::string& tips_not_enough_energy() { return Term("tips_not_enough_energy"); }
    static const std::string& tips_not_enough_prop() { return Term("tips_not_enough_prop"); }
    static const std::string& tips_offline_mode() { return Term("tips_offline_mode"); }
    static const std::string& tips_purchase_success() { return Term("tips_purchase_success"); }
    // The word null is part of the key and says nothing about the result. As with the other
    // accessors, the return type is a reference, so there is no null pointer to test for. What a
    // caller can test is empty(), which holds when no lookup is active.
    static const std::string& tips_set_name_null() { return Term("tips_set_name_null"); }
    static const std::string& tips_start_rush_time() { return Term("tips_start_rush_time"); }
    static const std::string& tips_start_rush_time_night() { return Term("tips_start_rush_time_night"); }
    static const std::string& tips_system_version_error() { return Term("tips_system_version_error"); }
    static const std::string& tips_tang_hua_shape_error() { return Term("tips_tang_hua_shape_error"); }
    static const std::string& tips_tap_hong_bao() { return Term("tips_tap_hong_bao"); }
    static const std::string& tips_unlock_pre_store() { return Term("tips_unlock_pre_store"); }
    // The last accessor has position 336, so the list has 337 names. To add a term at the end, put
    // the accessor after this one and the name after the last entry of kTerms; the array's size is
    // deduced and grows by itself. Forgetting one side still compiles: without the entry, code
    // that walks kTerms never sees the term, and without the accessor, callers have no symbol for
    // it.
    static const std::string& tips_update_version() { return Term("tips_update_version"); }
};

// Every term's name, in the order of the accessors above.
inline constexpr std::string_view kTerms[] = {
    "achi_make_many_baba",
    "achi_make_many_baba_title",
    "achi_make_many_baomihua",
    "achi_make_many_baomihua_title",
    "achi_make_many_baozaifan",
    "achi_make_many_baozaifan_title",
    "achi_make_many_baozi",
    "achi_make_many_baozi_title",
    "achi_make_many_bozaigao",
    "achi_make_many_bozaigao_title",
    "achi_make_many_changfen",
    "achi_make_many_changfen_title",
    "achi_make_many_chaocai",
    "achi_make_many_chaocai_title",
    "achi_make_many_chaofan",
    "achi_make_many_chaofan_title",
    "achi_make_many_chaomian",
    "achi_make_many_chaomian_title",
    "achi_make_many_chaoshou",
    "achi_make_many_chaoshou_title",
    "achi_make_many_chengzhi",
    "achi_make_many_chengzhi_title",
    "achi_make_many_dangao",
    "achi_make_many_dangao_title",
    "achi_make_many_danhonggao",
    "achi_make_many_danhonggao_title",
    "achi_make_many_danzai",
    "achi_make_many_danzai_title",
    "achi_make_many_doujiang",
    "achi_make_many_doujiang_title",
    "achi_make_many_food",
    "achi_make_many_food_title",
    "achi_make_many_gqmx",
    "achi_make_many_gqmx_title",
    "achi_make_many_huoguo",
    "achi_make_many_huoguo_title",
    "achi_make_many_jianbing",
    "achi_make_many_jianbing_title",
    "achi_make_many_jiangnaicha",
    "achi_make_many_jiangnaicha_title",
    "achi_make_many_jianjiao",
    "achi_make_many_jianjiao_title",
    "achi_make_many_kafei",
    "achi_make_many_kafei_title",
    "achi_make_many_kafei12",
    "achi_make_many_kafei12_title",
    "achi_make_many_kaobaozi",
    "achi_make_many_kaobaozi_title",
    "achi_make_many_kaochang",
    "achi_make_many_kaochang_title",
    "achi_make_many_kaochuan",
    "achi_make_many_kaochuan_title",
    "achi_make_many_lengmian",
    "achi_make_many_lengmian_title",
    "achi_make_many_luosifen",
    "achi_make_many_luosifen_title",
    "achi_make_many_lvdougao",
    "achi_make_many_lvdougao_title",
    "achi_make_many_malatang",
    "achi_make_many_malatang_title",
    "achi_make_many_maodou",
    "achi_make_many_maodou_title",
    "achi_make_many_mianbao",
    "achi_make_many_mianbao_title",
    "achi_make_many_mianhuatang",
    "achi_make_many_mianhuatang_title",
    "achi_make_many_mixian",
    "achi_make_many_mixian_title",
    "achi_make_many_naicha",
    "achi_make_many_naicha_title",
    "achi_make_many_nuomizi",
    "achi_make_many_nuomizi_title",
    "achi_make_many_pijiu",
    "achi_make_many_pijiu_title",
    "achi_make_many_roujiamo",
    "achi_make_many_roujiamo_title",
    "achi_make_many_shala",
    "achi_make_many_shala_title",
    "achi_make_many_shaokao",
    "achi_make_many_shaokao_title",
    "achi_make_many_soda",
    "achi_make_many_soda_title",
    "achi_make_many_suanmeitang",
    "achi_make_many_suanmeitang_title",
    "achi_make_many_sxc",
    "achi_make_many_sxc_title",
    "achi_make_many_tanghua",
    "achi_make_many_tanghua_title",
    "achi_make_many_tanghulu",
    "achi_make_many_tanghulu_title",
    "achi_make_many_tiebanshao",
    "achi_make_many_tiebanshao_title",
    "achi_make_many_tudou",
    "achi_make_many_tudou_title",
    "achi_make_many_wanzitang",
    "achi_make_many_wanzitang_title",
    "achi_make_many_xuegao",
    "achi_make_many_xuegao_title",
    "achi_make_many_yinliao",
    "achi_make_many_yinliao_title",
    "achi_make_many_yumi",
    "achi_make_many_yumi_title",
    "achi_make_many_zaogao",
    "achi_make_many_zaogao_title",
    "achi_make_many_zhengdan",
    "achi_make_many_zhengdan_title",
    "achi_make_many_zhou",
    "achi_make_many_zhou_title",
    "achi_make_many_zibo",
    "achi_make_many_zibo_title",
    "achi_make_many_zzb",
    "achi_make_many_zzb_title",
    "achi_shop_total_stars_1",
    "achi_shop_total_stars_1_title",
    "achi_shop_total_stars_2",
    "achi_shop_total_stars_2_title",
    "achi_shop_total_stars_3",
    "achi_shop_total_stars_3_title",
    "achi_shop_total_stars_4",
    "achi_shop_total_stars_4_title",
    "achi_shop_total_stars_5",
    "achi_shop_total_stars_5_title",
    "achi_shop_total_stars_6",
    "achi_shop_total_stars_6_title",
    "achi_shop_total_stars_7",
    "achi_shop_total_stars_7_title",
    "achi_shop_total_stars_8",
    "achi_shop_total_stars_8_title",
    "achi_shop_total_stars_9",
    "achi_shop_total_stars_9_title",
    "achi_shop_total_stars_10",
    "achi_shop_total_stars_10_title",
    "achi_shop_total_stars_11",
    "achi_shop_total_stars_11_title",
    "achi_shop_total_stars_12",
    "achi_shop_total_stars_12_title",
    "achi_shop_total_stars_13",
    "achi_shop_total_stars_13_title",
    "achi_shop_total_stars_14",
    "achi_shop_total_stars_14_title",
    "achi_shop_total_stars_15",
    "achi_shop_total_stars_15_title",
    "achi_shop_total_stars_16",
    "achi_shop_total_stars_16_title",
    "achi_shop_total_stars_17",
    "achi_shop_total_stars_17_title",
    "achi_shop_total_stars_s1",
    "achi_shop_total_stars_s1_title",
    "achi_shop_total_stars_s2",
    "achi_shop_total_stars_s2_title",
    "achi_shop_total_stars_s3",
    "achi_shop_total_stars_s3_title",
    "achi_shop_total_stars_s4",
    "achi_shop_total_stars_s4_title",
    "achi_shop_total_stars_s5",
    "achi_shop_total_stars_s5_title",
    "achi_earn_many_coin",
    "achi_earn_many_coin_title",
    "achi_endless_record",
    "achi_endless_record_title",
    "achi_finish_many_task",
    "achi_finish_many_task_title",
    "achi_finish_many_video",
    "achi_finish_many_video_title",
    "achi_get_many_zan",
    "achi_get_many_zan_title",
    "achi_lose_many_times",
    "achi_lose_many_times_title",
    "achi_service_many_customer",
    "achi_service_many_customer_title",
    "achi_use_auto_send",
    "achi_use_auto_send_title",
    "achi_use_dan_gao",
    "achi_use_dan_gao_title",
    "achi_use_li_ke_shu",
    "achi_use_li_ke_shu_title",
    "achi_use_many_days",
    "achi_use_many_days_title",
    "achi_use_no_kao_hu",
    "achi_use_no_kao_hu_title",
    "achi_use_zhao_cai_mao",
    "achi_use_zhao_cai_mao_title",
    "task_earn_some_coin",
    "task_earn_some_coin_title",
    "task_finish_some_video",
    "task_finish_some_video_title",
    "task_get_some_3_star",
    "task_get_some_3_star_title",
    "task_get_some_zan",
    "task_get_some_zan_title",
    "task_make_some_food",
    "task_make_some_food_title",
    "task_pass_any_level",
    "task_pass_any_level_title",
    "task_service_any_customer",
    "task_service_any_customer_title",
    "task_use_coin_to_upgrade",
    "task_use_coin_to_upgrade_title",
    "task_use_some_diamond",
    "task_use_some_diamond_title",
    "task_use_some_tool",
    "task_use_some_tool_title",
    "achi_reached_tips_title",
    "energy_time_title",
    "own_title",
    "task_finish_tips_title",
    "upgrade_title",
    "confirm_delete_account",
    "confirm_exchange_coin",
    "confirm_exit_game",
    "confirm_log_out",
    "confirm_rate_no_reward",
    "confirm_rate_reward_gold",
    "confirm_rate_reward_gold_finish",
    "confirm_skip_story",
    "revive_confirm",
    "guide_add_jian_bing_dan",
    "guide_add_jian_bing_mian",
    "guide_add_you_tiao",
    "guide_coin_important",
    "guide_endless_add_time",
    "guide_fill_pen_quan_tang",
    "guide_guo_jian_bing",
    "guide_kao_hu_diu_qi",
    "guide_kao_hu_ti_shi",
    "guide_out_kao_bao_zi",
    "guide_send_dou_jiang",
    "guide_send_jian_bing",
    "guide_shao_kao_fan_mian",
    "guide_tang_hua_help_btn",
    "guide_tap_qi_qiu",
    "guide_tap_qi_qiu_2",
    "guide_tap_src_kao_bao_zi",
    "guide_tap_src_pen_cai",
    "guide_use_dan_gao",
    "level_conditon_no_abandon_tips",
    "level_conditon_no_kao_hu_tips",
    "level_conditon_no_timeout_tips",
    "level_conditon_time_limit",
    "level_diamond_reward_tips",
    "level_locked_tips",
    "level_reach",
    "level_target_coin_tips",
    "level_target_food_count_tips",
    "level_target_zan_tips",
    "level_to_unlock",
    "new_customer",
    "prop_auto_send",
    "prop_auto_send_detail",
    "prop_dan_gao",
    "prop_dan_gao_detail",
    "prop_double_coin",
    "prop_double_coin_detail",
    "prop_li_ke_shu",
    "prop_li_ke_shu_detail",
    "prop_no_kao_hu",
    "prop_no_kao_hu_detail",
    "revive_more_customer",
    "revive_more_time",
    "revive_more_time_endless",
    "revive_no_condition",
    "revive_reason_abandon",
    "revive_reason_kao_hu",
    "revive_reason_no_customer",
    "revive_reason_no_time",
    "revive_reason_time_out",
    "lauch_story_1",
    "lauch_story_2",
    "lauch_story_3",
    "lauch_story_4",
    "lauch_story_5",
    "lauch_story_6",
    "pause_page_quit",
    "pause_page_resume",
    "setting_page_language",
    "setting_set_language_tips",
    "task_gift_can_open",
    "task_gift_not_reach",
    "task_gift_opened",
    "task_item_finished",
    "task_refresh_success",
    "share_content_1",
    "share_content_2",
    "share_tips_1",
    "share_tips_2",
    "rate_tips_1",
    "rate_tips_2",
    "change_type_coin",
    "change_type_productivity",
    "energy_full_tips",
    "infinite_energy",
    "unlock",
    "unlock_hidden_store_star_tips",
    "unlock_store_stars_count_tips",
    "unlock_store_success",
    "upgrage_max_level",
    "day",
    "left",
    "minute",
    "asset_error_tips",
    "loading_ad_tips",
    "tips_come_soon",
    "tips_copy_success",
    "tips_delete_account_suc",
    "tips_delete_confirm_fail",
    "tips_endless_prop",
    "tips_endless_prop_attention",
    "tips_game_restore_success",
    "tips_hidden_store_no_name",
    "tips_hint_login",
    "tips_install_kelvra",
    "tips_log_cancel",
    "tips_log_error",
    "tips_log_in",
    "tips_log_out",
    "tips_login_gamecenter",
    "tips_login_gamecenter_android",
    "tips_n1_no_name",
    "tips_n1_time_limite",
    "tips_need_goto_update",
    "tips_network_retry",
    "tips_no_dan_gao_can_use",
    "tips_no_network",
    "tips_not_enough_coin",
    "tips_not_enough_diamond",
    "tips_not_enough_energy",
    "tips_not_enough_prop",
    "tips_offline_mode",
    "tips_purchase_success",
    "tips_set_name_null",
    "tips_start_rush_time",
    "tips_start_rush_time_night",
    "tips_system_version_error",
    "tips_tang_hua_shape_error",
    "tips_tap_hong_bao",
    "tips_unlock_pre_store",
    "tips_update_version",
};

}  // namespace shell
